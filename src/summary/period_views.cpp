/*
 * Reads the salary rows of a period and has them built into a view by employee or by category.
 * Both views start from full_rule, which also decides the columns that viewable_rows loads, so a
 * column added to a view must be covered there. Which items appear is worked out from the loaded
 * rows.
 */
#include "summary/period_views.h"

#include "model/output/staging_view.h"

namespace korvel {
namespace {

ViewRule full_rule(const Session& session)
{
    return {.leading = {number_column(), category_column()}, .attendance_days = session.features.sfycqtsjl1};
}

/// Only the columns that a view can show are read: a year has many rows.
Table viewable_rows(const Session& session, const SalaryPeriod& period)
{
    return period_rows(session.database(), period,
                       view_columns(session.salary_columns(), full_rule(session)));
}

} // namespace

Table period_rows(const Database& database, const SalaryPeriod& period, const Columns& columns)
{
    // An empty table that only tells which columns are stored. Others are not asked of the
    // database; projected adds them blank.
    const Table stored(database.columns(tables::korvelgz));
    QStringList names = names_of(columns);
    names.removeIf([&](const QString& name) { return !stored.has_column(name); });
    return database.load(tables::korvelgz, period.filter(database), names).projected(columns);
}

Table employee_view(const Session& session, const SalaryPeriod& period, bool shows_category,
                    const std::function<void(int, int)>& progress)
{
    const Table rows = viewable_rows(session, period);
    ViewRule rule = full_rule(session);
    if (!shows_category)
        rule.leading = {number_column()};
    rule.shows_item = paid_in(rows);
    // In a single month an employee with two salary rows keeps two lines; over a longer period
    // they become one line of sums.
    rule.merged = period.jlfw != SalaryPeriod::month;
    return staging_view_builder(rows, rule, progress);
}

Table period_category_view(const Session& session, const SalaryPeriod& period,
                           const std::optional<QString>& only_category, bool employee_lines)
{
    const Table rows = viewable_rows(session, period);
    ViewRule rule = full_rule(session);
    rule.shows_item = paid_in(rows);
    return category_view(rows, rule, only_category, employee_lines);
}

} // namespace korvel
