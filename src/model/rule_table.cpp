/*
 * Reads, stores and erases rules kept as rows under a category. `listed` drops rows without a
 * category and `of` narrows its result, so `store` and `erase` work on the same rows that a lookup
 * finds. Both change that loaded table and then pass it to `Database::save`.
 */
#include "model/rule_table.h"

namespace korvel {

Table RuleTable::listed(const Database& database) const
{
    return database.load(table).filtered([&](ConstRow row) { return !row.text(key).trimmed().isEmpty(); });
}

Table RuleTable::of(const Database& database, const QString& category) const
{
    // The stored key is trimmed but `category` is not, so callers pass it without outer blanks.
    return listed(database).filtered([&](ConstRow row) { return row.text(key).trimmed() == category; });
}

Table RuleTable::blank(const Database& database) const
{
    Table rule(database.columns(table));
    rule.append();
    return rule;
}

void RuleTable::store(Database& database, ConstRow rule) const
{
    Table rows = of(database, rule.text(key));
    if (rows.empty())
        rows.append();
    for (const Row row : rows)
        row.copy_from(rule);
    database.save(rows);
}

void RuleTable::erase(Database& database, const QString& category) const
{
    Table rows = of(database, category);
    rows.clear();
    database.save(rows);
}

QString figure_unless_zero(Decimal figure, const QString& unit)
{
    return figure.is_zero() ? QString() : figure.text() + unit;
}

} // namespace korvel
