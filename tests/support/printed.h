#pragma once

#include "platform/reports/printout.h"

namespace korvel {

/// A report as it came out on paper: printed to a PDF file and read back with pdftotext.
struct Printed {
    Report report;
    bool label = false;
    /// The lines of each page that hold text, with single blanks between their words: "1 张三 3000.00".
    QList<QStringList> pages;

    /// The lines of all pages.
    QStringList lines() const;
    /// The same as one text, for `contains`.
    QString text() const { return lines().join(u'\n'); }
};

QList<QStringList> pdf_pages(const QString& file);

/// The project's own `frxs`.
QDir report_folder();

/// While KORVEL_PICTURES names a folder, the PDF is kept there under the names of the test and the report.
Printed print_to_pdf(const Printout& printout);
Printed print_to_pdf(const Report& report);

} // namespace korvel
