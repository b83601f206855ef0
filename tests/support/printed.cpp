#include "support/printed.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel {
namespace {

/// A PDF names a glyph by the first character that has it, and for 工 or 长 that is a dictionary radical.
QString without_radicals(QString text)
{
    static const QHash<QChar, QChar> ideographs = [] {
        QHash<QChar, QChar> found;
        for (const char* family : {"Noto Serif CJK SC", "Noto Sans CJK SC"}) {
            const QRawFont font = QRawFont::fromFont(QFont(family));
            const auto glyph = [&](char16_t code) {
                return font.glyphIndexesForString(QChar(code)).value(0);
            };
            QHash<quint32, QChar> radicals;
            for (char16_t code = 0x2fdf; code >= 0x2e80; --code)
                radicals.insert(glyph(code), code);
            radicals.remove(0);
            for (char16_t code = 0x4e00; code <= 0x9fff; ++code) {
                if (const auto radical = radicals.constFind(glyph(code)); radical != radicals.cend())
                    found.insert(*radical, code);
            }
        }
        return found;
    }();
    for (QChar& character : text)
        character = ideographs.value(character, character);
    return text;
}

void keep_for_looking_at(const QString& file, const QString& report)
{
    const QString folder = qEnvironmentVariable("KORVEL_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString test =
        QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    const QString kept = QDir(folder).filePath(test + "-" + report + ".pdf");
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

    QStringList texts = without_radicals(QString::fromUtf8(reader.readAllStandardOutput())).split(u'\f');
    texts.removeLast();
    QList<QStringList> pages;
    for (const QString& text : texts) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : text.split(u'\n'))
            lines << line.simplified();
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
