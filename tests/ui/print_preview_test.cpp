/*
 * Shows a printout of five numbered pages, turns it by keyboard and prints it to PDF files, whose
 * digits then tell which pages came out and in which order.
 */
#include "ui/print_preview.h"

#include "support/printed.h"
#include "support/values.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace korvel {
namespace {

/// Five pages, each of which holds only its number.
Printout five_pages()
{
    Table rows({Column::number("号", 5, 0)});
    for (int number = 1; number <= 5; ++number)
        rows.append({Decimal(number)});
    return {{.slip = Band(30, {BandLine::Style::space, {""}}), .columns = {{"号", "号"}}}, {"pages", rows}};
}

TEST(PrintPreviewTest, TurnsPagesAndPrintsThoseThatThePrinterIsSetUpFor)
{
    const Printout printout = five_pages();
    PrintPreview preview(printout);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    // Ctrl+End goes to page 5 and Page Up back to 4, which is the page that CurrentPage must print
    // below.
    QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&preview, Qt::Key_PageUp);

    const QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFileName(folder.filePath("print.pdf"));
    const auto printed = [&](QPrinter::PrintRange range) {
        printer.setPrintRange(range);
        EXPECT_TRUE(preview.print_on(printer));
        // Without the column heading and the line breaks, a file's text is just its page numbers
        // in printed order.
        return Printed{.pages = pdf_pages(printer.outputFileName())}.text().remove("号").remove(u'\n');
    };
    EXPECT_EQ(printed(QPrinter::AllPages), "12345");
    EXPECT_EQ(printed(QPrinter::CurrentPage), "4");
    printer.setPageRanges(QPageRanges::fromString("1,3-4"));
    printer.setPageOrder(QPrinter::LastPageFirst);
    printer.setCopyCount(2);
    // Pages 1, 3 and 4 from the last to the first give 431, and the second copy follows the whole
    // first one.
    EXPECT_EQ(printed(QPrinter::PageRange), "431431");

    // Nothing creates the folder "missing", so the file cannot be written and print_on must say
    // so.
    printer.setOutputFileName(folder.filePath("missing/print.pdf"));
    EXPECT_FALSE(preview.print_on(printer));
}

} // namespace
} // namespace korvel
