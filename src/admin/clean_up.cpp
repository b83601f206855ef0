/*
 * Deletes stored payroll data, either for a range of months or altogether. Both ways do their
 * database work inside the session's add_or_remove_months and share one list of the tables that
 * are kept by month.
 */
#include "admin/clean_up.h"

#include "model/names.h"
#include "model/performance.h"
#include "model/schema.h"

namespace korvel {
namespace {

QStringList month_tables()
{
    return {tables::korvelgz, tables::jx_gzzk, tables::kq_gzzk, tables::kq_sfjlzk, tables::opened_payouts};
}

} // namespace

void delete_months(Session& session, SalaryMonth first, SalaryMonth last)
{
    Database& database = session.database();
    session.add_or_remove_months([&] {
        for (const QString& table : month_tables())
            database.erase(table, in_months(database, table, first.text(), last.text()));
    });
}

void delete_all_data(Session& session)
{
    Database& database = session.database();
    session.add_or_remove_months([&] {
        for (const QString& table : month_tables())
            database.erase(table);
        // The column names are derived from the post categories in jx_jcsj, so they must be
        // gathered before that table is erased further down. Afterwards no category would be found
        // and the columns would stay.
        QStringList superior_columns;
        for (const QString& post : database.distinct(tables::jx_jcsj, col::jx::post_category))
            superior_columns << superior_column(post).name;
        drop_declared_columns(database, tables::jx_gzzk, superior_columns);
        // A restored set need not have an archive yet.
        for (const QString& table : {tables::jx_jcsj, tables::kq_jcsj, tables::korvelry, tables::korvygcd}) {
            if (database.has_table(table))
                database.erase(table);
        }
    });
    // Reached only if the deletion did not throw.
    session.gzdygdzk.clear();
}

} // namespace korvel
