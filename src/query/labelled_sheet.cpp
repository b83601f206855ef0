/*
 * Turns labels and values into a two-column text table, keeping their order, and wraps that table
 * with its title as a report.
 */
#include "query/labelled_sheet.h"

#include "model/output/print_layout.h"

namespace korvel {

Table labelled_sheet_table(const LabelledSheet& lines)
{
    Table table({Column::text("项目", 100), Column::text("工资数额", 50)});
    for (const auto& [label, value] : lines)
        table.append({label, value});
    return table;
}

Report ayggz_dy(const Session& session, const QString& title, const LabelledSheet& lines)
{
    return {"ayggz_dy", labelled_sheet_table(lines), titled(session, title)};
}

} // namespace korvel
