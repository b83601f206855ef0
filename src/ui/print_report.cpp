/*
 * Builds a temporary printout, which lives until `preview` returns, and hands it over.
 */
#include "ui/print_report.h"

#include "platform/reports/printout.h"

namespace korvel {

void print_report(const Context& context, const Report& report)
{
    context.dialogs.preview(Printout(QDir(context.session.program_folder().filePath("frxs")), report));
}

} // namespace korvel
