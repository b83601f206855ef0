#include "model/staff_archive.h"

#include "model/employee_key.h"
#include "model/names.h"
#include "model/schema.h"
#include "platform/base/text.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr int longest_name = 10;

Columns archive_layout(Columns staff_columns)
{
    QStringList taken;
    for (Column& column : staff_columns) {
        if (const QString cut = archive_column_name(column.name); !taken.contains(cut))
            column.name = cut;
        taken << column.name;
    }
    return staff_columns;
}

/// The staff under the archive's columns. They are matched by name, so that an item deleted from the staff
/// table cannot shift the values after it into the wrong columns.
Table archive_rows(Table staff, const Columns& archive_columns)
{
    for (int column = 0; const Column& renamed : archive_layout(staff.columns()))
        staff.rename_column(column++, renamed.name);
    return staff.projected(archive_columns);
}

bool ends_with(const Table& archive, const Table& rows)
{
    const int offset = archive.size() - rows.size();
    return offset >= 0 && std::ranges::all_of(rows, [&](ConstRow row) {
               return row.same_values(archive[offset + row.index()]);
           });
}

} // namespace

QString archive_column_name(const QString& staff_column)
{
    return cut_to_width(staff_column, longest_name);
}

void sync_staff_archive(Database& database)
{
    const Table staff = database.load(tables::korvelry);
    database.transaction([&] {
        if (!database.has_table(tables::korvygcd))
            create_declared_table(database, tables::korvygcd, names_of(archive_layout(staff.columns())));
        Table archive = database.load(tables::korvygcd);
        const Table present = archive_rows(staff, archive.columns());
        if (ends_with(archive, present))
            return;
        const KeyIndex employed(staff);
        archive.remove_if([&](ConstRow row) { return employed.contains(EmployeeKey::of(row)); });
        archive.append_rows(present);
        database.save(archive);
    });
}

} // namespace korvel
