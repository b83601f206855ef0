/*
 * Prints a report to a temporary PDF and reads it back as lines of text for tests to compare.
 * print_to_pdf writes the file, keeps a copy if wanted, and passes it to pdf_pages, which runs
 * pdftotext, checks the characters and splits the output into pages and lines. The temporary
 * folder goes when print_to_pdf returns, so both steps happen before that.
 */
#include "support/printed.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel {
namespace {

/// A reader's search and copy take a glyph for the lowest character that the font maps to it: in a face
/// where 工 shares its glyph with the dictionary radical ⼯, a search for 工资 finds nothing.
void expect_no_radicals(const QString& text)
{
    for (const QString& line : text.split(u'\n')) {
        // The radical ⼯ is U+2F2F and falls in this range; the ordinary 工 is U+5DE5 and does not.
        const bool radical = std::any_of(line.cbegin(), line.cend(), [](QChar character) {
            return character.unicode() >= 0x2e80 && character.unicode() <= 0x2fdf;
        });
        EXPECT_FALSE(radical) << "a radical in the PDF's text: " << line.simplified().toStdString();
    }
}

void keep_for_looking_at(const QString& file, const QString& report)
{
    const QString folder = qEnvironmentVariable("KORVEL_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // The name of a parameterized test contains a slash, which would read as a folder: "prints/3"
    // becomes "prints-3".
    const QString test =
        QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    const QString kept = QDir(folder).filePath(test + "-" + report + ".pdf");
    // QFile::copy does not overwrite, so the PDF of an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(file, kept);
}

} // namespace

QStringList Printed::lines() const
{
    QStringList all;
    for (const QStringList& page : pages)
        all += page;
    return all;
}

QList<QStringList> pdf_pages(const QString& file)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
    EXPECT_TRUE(reader.waitForFinished(-1) && reader.exitCode() == 0) << "pdftotext failed";

    const QString read = QString::fromUtf8(reader.readAllStandardOutput());
    expect_no_radicals(read);
    QStringList texts = read.split(u'\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty.
    texts.removeLast();
    QList<QStringList> pages;
    for (const QString& text : texts) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : text.split(u'\n'))
            lines << line.simplified();
        // A page without text stays in the result as an empty list, which keeps the page count
        // right.
        lines.removeAll(QString());
    }
    return pages;
}

QDir report_folder()
{
    return {KORVEL_SOURCE_DIR "/frxs"};
}

Printed print_to_pdf(const Printout& printout)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("print.pdf");
    {
        // The block ends the writer's life, and with it completes the file, before anything reads
        // it.
        QPdfWriter writer(file);
        writer.setPageLayout(printout.page_layout());
        EXPECT_TRUE(printout.print(writer));
    }
    keep_for_looking_at(file, printout.report().name);
    return {printout.report(), printout.is_label(), pdf_pages(file)};
}

Printed print_to_pdf(const Report& report)
{
    return print_to_pdf(Printout(report_folder(), report));
}

} // namespace korvel
