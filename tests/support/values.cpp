/*
 * Turns tables into plain texts and plain texts into table rows, so that tests can state and
 * compare data as lines. A row is written as its cells joined by "|" and read back by splitting at
 * the same sign, each cell being parsed for its column's type. The printers let a failed
 * expectation show texts and decimals readably.
 */
#include "support/values.h"

#include <stdexcept>

// Outside korvel, because GoogleTest finds a printer through the namespace of the type, and
// QString is global.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvel {
namespace {

Value value_of(const QString& text, const Column& column)
{
    switch (column.type) {
    case ColumnType::number:
        return text.isEmpty() ? Decimal() : Decimal::parse(text).value();
    case ColumnType::logical:
        return text == "√";
    case ColumnType::date:
        return QDate::fromString(text, "yyyy.MM.dd");
    case ColumnType::date_time:
        return QDateTime::fromString(text, "yyyy.MM.dd HH:mm:ss");
    default:
        return text;
    }
}

} // namespace

void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.text().toStdString();
}

Decimal operator""_d(const char* digits)
{
    return Decimal::parse(QString(digits)).value();
}

QStringList lines(const Table& table, const QStringList& names)
{
    // Without names the loop fills in the column positions; with names it ends at once.
    std::vector<Field> fields(names.begin(), names.end());
    for (int column = 0; names.isEmpty() && column < table.column_count(); ++column)
        fields.emplace_back(column);
    QStringList result;
    for (const ConstRow row : table) {
        QStringList cells;
        for (const Field& field : fields)
            cells << row.text(field);
        result << cells.join(u'|');
    }
    return result;
}

void append_lines(Table& table, const QString& header, const QStringList& lines)
{
    const QStringList names = header.split(u'|');
    for (const QString& line : lines) {
        const QStringList cells = line.split(u'|');
        // Checked before the row is appended, so a line with a missing cell adds nothing, though
        // the lines before it stay.
        if (cells.size() != names.size())
            throw std::invalid_argument("does not match its header: " + line.toStdString());
        const Row row = table.append();
        for (qsizetype i = 0; i < names.size(); ++i)
            row.set(names[i], value_of(cells[i], table.column(names[i])));
    }
}

} // namespace korvel
