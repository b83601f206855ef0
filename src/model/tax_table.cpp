#include "model/tax_table.h"

#include "model/names.h"

namespace korvel {
namespace {

struct Bracket {
    int lower_bound;
    int upper_bound; ///< 0 for the open top bracket
    int rate;
    int quick_deduction;
};

Table tax_table(int allowance, std::initializer_list<Bracket> brackets)
{
    using namespace col::tax;
    Table table({Column::text(level, 10), Column::amount(col::tax::allowance), Column::amount(lower_bound),
                 Column::amount(upper_bound), Column::number(rate, 6, 2), Column::amount(quick_deduction)});
    for (const Bracket& each : brackets) {
        table.append({QString::number(table.size() + 1), allowance, each.lower_bound, each.upper_bound,
                      each.rate, each.quick_deduction});
    }
    return table;
}

} // namespace

Table seven_level_tax_table()
{
    return tax_table(3500, {{0, 1500, 3, 0},
                            {1500, 4500, 10, 105},
                            {4500, 9000, 20, 555},
                            {9000, 35000, 25, 1005},
                            {35000, 55000, 30, 2755},
                            {55000, 80000, 35, 5505},
                            {80000, 0, 45, 13505}});
}

Table nine_level_tax_table()
{
    return tax_table(2000, {{0, 500, 5, 0},
                            {500, 2000, 10, 25},
                            {2000, 5000, 15, 125},
                            {5000, 20000, 20, 375},
                            {20000, 40000, 25, 1375},
                            {40000, 60000, 30, 3375},
                            {60000, 80000, 35, 6375},
                            {80000, 100000, 40, 10375},
                            {100000, 0, 45, 15375}});
}

} // namespace korvel
