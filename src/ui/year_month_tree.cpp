/*
 * Builds a tree of years and months from the stored salary rows and translates the current node
 * back into a period. Each node carries its `Choice` as data, so `choice` reads no captions. It
 * asks the database again, because rows may have been removed since `build`.
 */
#include "ui/year_month_tree.h"

#include "model/names.h"
#include "ui/look.h"

#include <ranges>

namespace korvel {

year_month_tree::year_month_tree() : Tree("year_month_tree")
{
    setFixedWidth(185);
}

void year_month_tree::build(const Session& session, const Variant& variant)
{
    const QStringList months = stored_months(session.database(), tables::korvelgz);
    Node* year_node = nullptr;
    for (const QString& month : months | std::views::reverse) {
        const SalaryPeriod year = SalaryPeriod::year_of(month);
        // A new year node starts only when the year changes, so months of one year must be
        // adjacent in the list.
        if (!year_node || year_node->text(0) != year.jlrq)
            year_node = add(nullptr, year.jlrq, Choice{year});
        Node* month_node = add_month(year_node, month, variant);
        if (month == session.gz_qjbl1) {
            year_node->setExpanded(true);
            month_node->setExpanded(true);
        }
    }
    if (variant.close_node)
        add(nullptr, "退出", Close())->setIcon(0, picture("tuqu.ico"));
}

Tree::Node* year_month_tree::add_month(Node* year, const QString& month, const Variant& variant)
{
    const SalaryPeriod period{variant.month_kind, month};
    Node* node =
        add(year, period.jlfw == SalaryPeriod::year_to_date ? "汇总到" + month : month, Choice{period});
    // The index is the leaf's position in `variant.leaves`. The month node itself carries none.
    for (int index = 0; const QString& leaf : variant.leaves)
        add(node, leaf, Choice{period, index++});
    node->setIcon(0, picture("gzriqi.ico"));
    return node;
}

std::optional<year_month_tree::Choice> year_month_tree::choice(const Database& database) const
{
    const Choice* chosen = current<Choice>();
    // No current node, or one that carries something else, such as the closing node, ends here.
    if (!chosen)
        return std::nullopt;
    const SalaryPeriod& period = chosen->period;
    // For a year-to-date node only the named month counts: once its rows are gone the node yields
    // nothing, even if earlier months remain.
    const Filter own_rows = period.jlfw == SalaryPeriod::year
                                ? period.filter(database)
                                : in_month(database, tables::korvelgz, period.jlrq);
    return database.any(tables::korvelgz, own_rows) ? std::optional(*chosen) : std::nullopt;
}

} // namespace korvel
