/*
 * Parses the line-based report definitions and fills variables into their texts. A reader works on
 * a fresh definition and passes each line through the expansion of repeats to a dispatcher, which
 * goes by the current section: settings come before the first bracketed name, columns or band
 * lines after it. A `use` setting runs a nested reader over the same definition, so files build on
 * one another in the order of their lines. A faulty line throws, and the half-filled definition is
 * dropped with it.
 */
#include "platform/reports/definition.h"

#include "platform/base/refusal.h"

#include <QFile>
#include <QRegularExpression>

namespace korvel {
namespace {

using Style = BandLine::Style;
using Totals = ReportDefinition::Totals;

// Section names lead to members of the definition, so that clearing a band and adding to it need
// no case for each band.
const QHash<QString, Band ReportDefinition::*> bands{{"[header]", &ReportDefinition::header},
                                                     {"[slip]", &ReportDefinition::slip},
                                                     {"[closing]", &ReportDefinition::closing},
                                                     {"[footer]", &ReportDefinition::footer}};
const QString columns_section = "[columns]";

const QHash<QString, Style> styles{{"title", Style::title},
                                   {"spread", Style::spread},
                                   {"plain", Style::plain},
                                   {"boxed", Style::boxed},
                                   {"space", Style::space}};
const QHash<QString, QPageLayout::Orientation> orientations{{"portrait", QPageLayout::Portrait},
                                                            {"landscape", QPageLayout::Landscape}};
const QHash<QString, Totals> totals_places{
    {"none", Totals::none}, {"first", Totals::first}, {"last", Totals::last}};

QStringList cells_of(const QString& text)
{
    QStringList cells = text.split(u'|');
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

/// Reads one file into a definition, over what is there already.
class Reader {
public:
    Reader(const QDir& folder, ReportDefinition& definition, QStringList users = {})
        : folder_(folder), definition_(definition), files_(std::move(users))
    {
    }

    void read(const QString& name)
    {
        files_ << name;
        QFile file(folder_.filePath(name + ".frx"));
        if (!file.open(QIODevice::ReadOnly))
            throw Refusal(QString("无法打开报表文件【%1】！").arg(QDir::toNativeSeparators(file.fileName())));
        for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // Counted before blank lines and # comments are skipped, so that the number in an
            // error message is the line's place in the file.
            ++line_number_;
            if (const QString line = text.trimmed(); !line.isEmpty() && !line.startsWith(u'#'))
                read_repeated(line);
        }
    }

private:
    // Each nested reader has its own line number and its own copy of the list of files, so a fault
    // in a used file is reported under that file's name and line.
    void expect(bool sound) const
    {
        if (!sound)
            throw Refusal(QString("报表文件【%1.frx】第%2行有错误！").arg(files_.last()).arg(line_number_));
    }

    template <class T>
    T meaning(const QHash<QString, T>& words, const QString& word) const
    {
        expect(words.contains(word));
        return words.value(word);
    }

    double size(const QString& text) const
    {
        // Text that is no number gives 0, which the range check refuses as well.
        const double number = text.toDouble();
        expect(number >= 1 && number <= 72);
        return number;
    }

    // Expands a line such as `1..3 pay#|Pay #` into `pay1|Pay 1`, `pay2|Pay 2` and `pay3|Pay 3`;
    // each # in the rest of the line is replaced. A range that runs backwards gives no lines, and
    // a line without a range goes through unchanged.
    void read_repeated(const QString& line)
    {
        static const QRegularExpression repeat(R"(^(\d{1,3})\.\.(\d{1,3})\s+(.+))");
        const auto match = repeat.match(line);
        if (!match.hasMatch())
            return read_line(line);
        for (int number = match.captured(1).toInt(); number <= match.captured(2).toInt(); ++number)
            read_line(match.captured(3).replace(u'#', QString::number(number)));
    }

    void read_line(const QString& line)
    {
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.mid(word.size()).trimmed();
        // Tested before the section, so a bracketed name ends whichever section is open. A band
        // lookup further down finds its entry, because an unknown name has already been refused
        // when the section began.
        if (line.startsWith(u'['))
            begin_section(line);
        else if (section_.isEmpty())
            read_setting(word, rest);
        else if (section_ == columns_section)
            read_column(cells_of(line));
        else
            definition_.*bands[section_] << BandLine{meaning(styles, word), cells_of(rest)};
    }

    // Opening a section empties it, so a file replaces the sections that it names and keeps the
    // others from the file it uses. Naming a section twice in one file keeps the later one.
    void begin_section(const QString& name)
    {
        section_ = name;
        if (name == columns_section)
            definition_.columns.clear();
        else
            (definition_.*meaning(bands, name)).clear();
    }

    void read_setting(const QString& word, const QString& value)
    {
        if (word == "use") {
            // The list holds the chain of files that led here, this one included. If a uses b and
            // b uses a, the second a is refused instead of recursing without end.
            expect(!files_.contains(value));
            // Writes into the same definition at once: settings above this line may be overwritten
            // by the used file, and those below it win over that file.
            Reader(folder_, definition_, files_).read(value);
        } else if (word == "paper") {
            definition_.orientation = meaning(orientations, value);
        } else if (word == "font") {
            definition_.font_size = size(value);
        } else if (word == "totals") {
            definition_.totals = meaning(totals_places, value);
        } else {
            expect(word == "label");
            definition_.label = true;
        }
    }

    void read_column(const QStringList& cells)
    {
        // Splitting gives at least one cell, so the first is there even when empty; a missing
        // heading reads as empty and falls back on the field's name.
        ReportColumn column{.field = cells[0], .heading = cells.value(1)};
        if (column.heading.isEmpty())
            column.heading = column.field;
        expect(!column.heading.isEmpty());
        for (const QString& option : cells.mid(2)) {
            if (option == "centred") {
                column.centred = true;
            } else if (option == "optional") {
                column.optional = true;
            } else if (option.startsWith("under ")) {
                // Takes what follows the first space, so a group's name may itself contain spaces.
                column.group = option.section(u' ', 1);
            } else {
                // Any other option is refused, even the empty one that a trailing | leaves behind.
                expect(option.startsWith("width "));
                column.least_width = size(option.section(u' ', 1));
            }
        }
        definition_.columns << column;
    }

    const QDir& folder_;
    ReportDefinition& definition_;
    QStringList files_; ///< those that use this one, then this one
    QString section_;
    int line_number_ = 0;
};

} // namespace

ReportDefinition load_report_definition(const QDir& folder, const QString& name)
{
    ReportDefinition definition;
    Reader(folder, definition).read(name);
    return definition;
}

QString filled(const QString& text, const ReportVariables& variables)
{
    static const QRegularExpression variable(R"(\{([^{}]+)\})");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : variable.globalMatch(text)) {
        // Copies the text between matches, then the value. For `第{page}页` with page 2, the match
        // covers positions 1 to 7: 第 is copied, 2 is added, and 页 follows as the tail. Since
        // matching runs on the original text, braces inside a value stay as they are.
        result += text.mid(copied, match.capturedStart() - copied) + variables.value(match.captured(1));
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace korvel
