#pragma once

#include "platform/reports/report.h"
#include "ui/context.h"

namespace korvel {

/// Shows the report, laid out by its definition in `frxs`, in the preview from which the operator prints it.
/// Returns when the preview is closed. A missing or faulty definition is a `Refusal`.
void print_report(const Context& context, const Report& report);

} // namespace korvel
