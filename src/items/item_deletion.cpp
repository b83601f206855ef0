/*
 * Decides which salary columns can be deleted, which must stay, and what goes with them. Both the
 * check and the deletion work on the group from group_of(), so linked columns are kept or dropped
 * together.
 */
#include "items/item_deletion.h"

#include "items/item_creation.h"
#include "model/items.h"
#include "model/names.h"
#include "model/schema.h"

namespace korvel {
namespace {

/// The columns that are of no use without each other.
QStringList group_of(const QString& column)
{
    // This pair is added by hand, ahead of the groups taken from the standard earnings.
    QList<QStringList> groups{{col::base_pay, col::performance_pay}};
    for (const StandardEarning& earning : standard_earnings())
        groups << names_of(earning.salary_columns());
    for (const QStringList& group : groups) {
        if (contains_column_name(group, column))
            return group;
    }
    // A column without partners is a group of its own.
    return {column};
}

} // namespace

QStringList deletable_columns(const Columns& salary_columns)
{
    QStringList names = names_of(salary_columns);
    names.removeIf(std::not_fn(has_item_suffix));
    return names;
}

std::optional<QString> reason_to_keep(const QString& column, const Features& on)
{
    const QStringList group = group_of(column);
    // The group is asked rather than the column, so choosing a mere helper of post pay is refused
    // too.
    if (on.sfyhsjxgz1 && (group.contains(col::post_pay) || group.contains(col::base_pay)))
        return "系统已设置核算绩效工资，不能删除该项目！";
    if (on.sfyhskqzl1 && (group.contains(col::overtime_pay) || group.contains(col::attendance_deduction)))
        return "系统已设置核算考勤工资，不能删除该项目！";
    return std::nullopt;
}

void delete_item(Session& session, const QString& column)
{
    Database& database = session.database();
    database.transaction([&] {
        drop_declared_columns(database, tables::korvelgz, group_of(column));
        drop_declared_columns(database, tables::korvelry, group_of(column));
    });
    // The dropped group may have held the column that this flag reports.
    session.gz_qjblsds = has_income_tax(session.salary_columns());
}

} // namespace korvel
