#pragma once

#include "model/salary_period.h"
#include "model/session.h"
#include "ui/lists.h"

namespace korvel {

inline const QString year_hint = "说明：单击某年度将按照该年度形成汇总资料。";

/// The period chooser: the years and months of which the salary table has rows, newest first.
class year_month_tree : public Tree {
public:
    struct Variant {
        SalaryPeriod::Kind month_kind = SalaryPeriod::month; ///< what a month node stands for
        QStringList leaves;                                  ///< below each month
        bool close_node = false;
    };

    struct Choice {
        SalaryPeriod period;
        std::optional<int> leaf; ///< its index in `Variant::leaves`
    };

    year_month_tree();

    /// The way to the salary month is unfolded.
    void build(const Session& session, const Variant& variant);

    /// What the current node stands for. Nothing once the rows of its period have been removed.
    std::optional<Choice> choice(const Database& database) const;
    bool close_chosen() const { return current<Close>() != nullptr; }

private:
    struct Close {};

    Node* add_month(Node* year, const QString& month, const Variant& variant);
};

} // namespace korvel
