/*
 * Prints the personal details of the month's employees. `ygzldycx` first brings the staff archive
 * up to date, because `staff_list` takes the details from there alone. `staff_list` then finds
 * each salary row's employee in it, cuts the rows down to the printed columns and numbers them.
 */
#include "staff/ygzldycx.h"

#include "model/employee_key.h"
#include "model/output/staging_view.h"
#include "model/staff_archive.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

const QString started_work = "工作时间";

Columns list_columns()
{
    return {Column::text(col::serial, 10),
            Column::text(col::name, name_width),
            number_column(),
            Column::text(col::category, 30),
            Column::text(col::sex, 2),
            Column::text(col::born, 30),
            Column::text(col::native_place, 60),
            Column::text(started_work, 30),
            Column::text(col::identity_card, 30),
            Column::text(col::education, 40),
            Column::text(col::telephone, 40),
            Column::text(col::messaging, 40)};
}

/// The personal details of everyone who has a salary row in the month, in the order of those rows. They come
/// from the staff archive, which also knows former employees.
Table staff_list(const Session& session)
{
    const Table archive = session.database().load(tables::korvygcd);
    const KeyIndex archived(archive);
    std::vector<int> listed;
    for (const ConstRow row : session.salary_rows({col::name, col::number})) {
        // An employee whom the archive does not know is left out. Two salary rows with the same
        // key give two lines.
        if (const auto found = archived.first(EmployeeKey::of(row)))
            listed.push_back(*found);
    }

    const Table details = archive.rows_at(listed);
    const QString archived_start = archive_column_name(col::started_work);
    Table ygzldy_zk = details.projected(list_columns());
    // The archive has the start of work under a column name of its own, so the projection does not
    // bring it along. Row n here must still be row n of `details`, so nothing may sort or drop
    // rows before this loop.
    for (const Row row : ygzldy_zk)
        row.set(started_work, details[row.index()].text_or_empty(archived_start));
    number_rows(ygzldy_zk);
    return ygzldy_zk;
}

} // namespace

void ygzldycx(const Context& context)
{
    Database& database = context.session.database();
    sync_staff_archive(database);
    print_report(context, {"ygzldy", staff_list(context.session), {{"dy_dw", unit_record(database).name}}});
}

} // namespace korvel
