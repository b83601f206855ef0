#include "staff/staff_records.h"

#include "model/names.h"
#include "model/schema.h"
#include "pay/month.h"
#include "platform/base/refusal.h"

namespace korvel {
namespace {

RowTest belongs_to(const EmployeeKey& key)
{
    return [key](ConstRow row) { return EmployeeKey::of(row) == key; };
}

/// All that a staff window may touch of a table.
Table rows_in_reach(const Session& session, const QString& table)
{
    return table == tables::korvelry ? session.database().load(table) : session.month_rows(table);
}

enum class IfMissing { skip, append };

/// Changes and saves the first row that passes the test.
void rewrite(Session& session, const QString& table, const RowTest& test, IfMissing if_missing,
             const std::function<void(Row)>& write)
{
    Table rows = rows_in_reach(session, table);
    const std::optional<int> found = rows.find(test);
    if (!found && if_missing == IfMissing::skip)
        return;
    const Row row = found ? rows[*found] : rows.append();
    row.set_if_present(col::month, session.gz_qjbl1);
    write(row);
    session.database().save(rows);
}

void write_record(Row row, const StaffRecord& record, int serial)
{
    for (const auto& [column, value] : record.values.asKeyValueRange())
        row.set_if_present(column, value);
    row.set(col::serial, QString::number(serial));
}

void write_performance(Row row, const StaffRecord& record)
{
    record.key().write_to(row);
    row.set(col::post, record.text(col::post));
}

void erase_rows(Session& session, const QString& table, const EmployeeKey& key)
{
    Table rows = rows_in_reach(session, table);
    rows.remove_if(belongs_to(key));
    session.database().save(rows);
}

void replace_piece_rows(Session& session, const EmployeeKey& old_key, const StaffRecord& record)
{
    if (!record.piece_lines)
        return;
    const QString& table = piece_table(record.piece_lines->mode);
    erase_rows(session, table, old_key);
    Table rows = record.piece_lines->lines.projected(session.database().columns(table));
    for (const Row row : rows) {
        row.set(col::month, session.gz_qjbl1);
        row.set(col::category, record.text(col::category));
        record.key().write_to(row);
    }
    session.database().append(table, rows);
}

/// The switch itself adds no column, and the days that were typed must not be lost.
void make_room_for_attendance_days(Session& session)
{
    add_computed_columns(session.database(), {.sfycqtsjl1 = session.features.sfycqtsjl1});
}

/// The place of a salary row among those of all months, from 1.
int salary_record_number(const Database& database, RowId id)
{
    return database.place_of(tables::korvelgz, id);
}

} // namespace

EmployeeKey StaffRecord::key() const
{
    return EmployeeKey::typed(text(col::name), text(col::number));
}

Table rows_of_employee(const Session& session, const QString& table, const EmployeeKey& key)
{
    return rows_in_reach(session, table).filtered(belongs_to(key));
}

ChosenRows chosen_rows(const Session& session, const ShownRow& line)
{
    const Table staff = rows_of_employee(session, tables::korvelry, line.employee);
    ChosenRows chosen{line.employee, staff.empty() ? 0 : staff[0].id()};
    const EmployeeRows salary(rows_of_employee(session, tables::korvelgz, line.employee));
    const EmployeeRows performance =
        salary.alongside(rows_of_employee(session, tables::jx_gzzk, line.employee));
    // A row that has gone since the list was shown stands for none, and so does its partner.
    if (const std::optional<int> row = salary.table().find(is_shown(line))) {
        chosen.gzwz1 = line.id;
        if (const std::optional<ConstRow> paired = performance.partner(salary, salary.table()[*row]))
            chosen.jx_wz1 = paired->id();
    }
    return chosen;
}

void add_employee(Session& session, const StaffRecord& record)
{
    const RowTest his = belongs_to(record.key());
    // His salary row may be the first of the month.
    session.add_or_remove_months([&] {
        make_room_for_attendance_days(session);
        int serial = 0;
        IfMissing if_missing = IfMissing::skip;
        rewrite(session, tables::korvelry, his, IfMissing::append, [&](Row row) {
            serial = row.index() + 1;
            if_missing = row.id() == 0 ? IfMissing::append : IfMissing::skip;
            write_record(row, record, serial);
        });
        rewrite(session, tables::korvelgz, his, if_missing,
                [&](Row row) { write_record(row, record, serial); });
        rewrite(session, tables::jx_gzzk, his, if_missing, [&](Row row) { write_performance(row, record); });
        replace_piece_rows(session, record.key(), record);
    });
}

void modify_employee(Session& session, const ChosenRows& chosen, const StaffRecord& record)
{
    if (!rows_in_reach(session, tables::korvelry).find(is_shown({chosen.key, chosen.weizhi})) &&
        !rows_in_reach(session, tables::korvelgz).find(is_shown({chosen.key, chosen.gzwz1})))
        throw Refusal("该员工的资料已经被删除或更改，本次修改没有保存！");
    session.database().transaction([&] {
        make_room_for_attendance_days(session);
        rewrite(session, tables::korvelry, is_shown({chosen.key, chosen.weizhi}), IfMissing::skip,
                [&](Row row) { write_record(row, record, row.index() + 1); });
        rewrite(
            session, tables::korvelgz, is_shown({chosen.key, chosen.gzwz1}), IfMissing::skip,
            [&](Row row) { write_record(row, record, salary_record_number(session.database(), row.id())); });
        rewrite(session, tables::jx_gzzk, is_shown({chosen.key, chosen.jx_wz1}), IfMissing::skip,
                [&](Row row) { write_performance(row, record); });
        replace_piece_rows(session, chosen.key, record);
    });
}

void delete_employee(Session& session, const EmployeeKey& key)
{
    // His salary row may be the last of the month.
    session.add_or_remove_months([&] {
        for (const QString& table : {tables::korvelry, tables::korvelgz, tables::cpjjgzzk, tables::gsjjgzzk})
            erase_rows(session, table, key);
    });
}

} // namespace korvel
