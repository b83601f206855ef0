/*
 * Sorts the competitors once by net pay and enters them, best first, into a league of everybody
 * and one per category. A League does not sort: its places, and the highest and lowest pay it
 * compares with, rest on that order of entry.
 */
#include "query/net_pay_ranking.h"

#include "model/output/staging_view.h"

#include <algorithm>

namespace korvel {
namespace {

std::array<QString, 3> texts_of(const std::optional<NetPayStanding>& standing, const QString& unit)
{
    if (!standing)
        return {};
    return {QString("第%1位").arg(standing->position), standing->below_highest.text(2) + unit,
            standing->above_lowest.text(2) + unit};
}

} // namespace

net_pay_ranking::net_pay_ranking(const Table& competitors)
{
    Table ranked = competitors.projected({Column::text(col::name, name_width), number_column(),
                                          category_column(), Column::amount(col::net_pay)});
    ranked.sort({{col::net_pay, Qt::DescendingOrder}});
    for (const ConstRow row : ranked) {
        for (League* league : {&all_, &categories_[row.text(col::category).trimmed()]})
            league->enter(EmployeeKey::of(row), row.number(col::net_pay));
    }
}

RankingTexts net_pay_ranking::texts(const EmployeeKey& employee, const QString& category,
                                    const QString& unit) const
{
    RankingTexts texts;
    const auto behind = std::ranges::copy(texts_of(all_.standing(employee), unit), texts.begin()).out;
    // Looks up with find(), which adds no league; for an unknown category the last three texts
    // stay empty.
    if (const auto league = categories_.find(category.trimmed()); league != categories_.end())
        std::ranges::copy(texts_of(league->standing(employee), unit), behind);
    return texts;
}

void net_pay_ranking::League::enter(const EmployeeKey& employee, Decimal net_pay)
{
    // Someone with several rows keeps the first and so best place, yet each row fills one: A 900,
    // A 700, B 600 puts A at 1 and B at 3.
    if (!best_places_.contains(employee))
        best_places_.insert(employee, static_cast<int>(net_pays_.size()));
    net_pays_.push_back(net_pay);
}

std::optional<NetPayStanding> net_pay_ranking::League::standing(const EmployeeKey& employee) const
{
    const auto place = best_places_.find(employee);
    if (place == best_places_.end())
        return std::nullopt;
    const Decimal own = net_pays_[*place];
    // With pays of 900, 700 and 400, the employee at 700 gets position 2, 200 below the highest
    // and 300 above the lowest.
    return NetPayStanding{*place + 1, net_pays_.front() - own, own - net_pays_.back()};
}

} // namespace korvel
