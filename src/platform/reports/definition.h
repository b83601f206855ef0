#pragma once

#include "platform/reports/report.h"

#include <QDir>
#include <QPageLayout>

// A report definition, as frxs/README.md describes it.
namespace korvel {

/// A line of texts that share the width of the page.
struct BandLine {
    enum class Style { title, spread, plain, boxed, space };

    Style style = Style::plain;
    QStringList texts;
};

using Band = QList<BandLine>;

struct ReportColumn {
    QString field;
    QString heading; ///< where its variables leave it empty, the whole column is blank
    QString group;   ///< a heading above this column and its neighbours of the same group
    bool centred = false;
    bool optional = false;  ///< left out when the table lacks the field, or the heading is empty
    double least_width = 0; ///< in characters
};

struct ReportDefinition {
    enum class Totals { none, first, last };

    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double font_size = 9;
    bool label = false; ///< printed without the printer prompt
    Totals totals = Totals::none;

    Band header;
    Band slip; ///< where there is one, every row is a slip of its own that begins with these lines
    QList<ReportColumn> columns;
    Band closing;
    Band footer;
};

/// Reads `name`.frx. A missing or faulty file is a `Refusal` that names the line.
ReportDefinition load_report_definition(const QDir& folder, const QString& name);

/// The text with each {name} replaced by its variable, or by nothing. Values are not searched again.
QString filled(const QString& text, const ReportVariables& variables);

} // namespace korvel
