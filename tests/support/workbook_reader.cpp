/*
 * Has a Python script read a workbook and turns its JSON answer into a WrittenSheet. One process
 * is run for each reading, and the sheet is then filled from the object it printed. The joined
 * rows are made from the same cells that are kept singly, so tests can compare a whole row or look
 * at one cell's kind and style.
 */
#include "support/workbook_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <stdexcept>

namespace korvel {
namespace {

QJsonObject describe(const QString& path)
{
    // The system's own Python, since another one on the path would lack Debian's packages.
    QProcess python;
    python.start("/usr/bin/python3", {KORVEL_SOURCE_DIR "/tests/support/read_workbook.py", path});
    python.waitForFinished(-1);
    const QByteArray complaints = python.readAllStandardError();
    const QJsonDocument answer = QJsonDocument::fromJson(python.readAllStandardOutput());
    // Complaints count as failure even beside a valid answer, so a mere warning throws too. A
    // program that does not start leaves no output, which is no object either.
    if (!answer.isObject() || !complaints.isEmpty())
        throw std::runtime_error("cannot read " + path.toStdString() + "\n" + complaints.toStdString());
    return answer.object();
}

QList<double> numbers_of(const QJsonValue& array)
{
    QList<double> numbers;
    for (const QJsonValue number : array.toArray())
        numbers << number.toDouble();
    return numbers;
}

QString joined(const QList<WrittenSheet::Cell>& cells)
{
    QStringList texts;
    for (const auto& cell : cells)
        texts << cell.text;
    // Empty cells are dropped at the end but kept between others: "1", "", "张三", "" gives "1||张三",
    // and a wholly empty row gives "".
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts.join(u'|');
}

} // namespace

QStringList WrittenSheet::styles(const CellRange& range) const
{
    QStringList found;
    for (int row = range.top; row <= range.bottom; ++row)
        for (int column = range.left; column <= range.right; ++column)
            found << cell({row, column}).style;
    // Keeps the first of equal styles, so they come in reading order. A cell beyond the sheet
    // counts with an empty style.
    found.removeDuplicates();
    return found;
}

WrittenSheet read_workbook(const QString& path)
{
    const QJsonObject found = describe(path);
    WrittenSheet sheet{.name = found["name"].toString(),
                       .merges = found["merges"].toVariant().toStringList(),
                       .heights = numbers_of(found["heights"]),
                       .widths = numbers_of(found["widths"]),
                       .format = found["format"].toString()};
    for (const QJsonValue row : found["cells"].toArray()) {
        QList<WrittenSheet::Cell>& cells = sheet.cells.emplace_back();
        for (const QJsonValue cell : row.toArray())
            cells.append({cell[0].toString(), cell[1].toString(), cell[2].toString()});
        sheet.rows << joined(cells);
    }
    return sheet;
}

QStringList files_in(const QDir& folder)
{
    // QDir keeps a listing it has read, so a new one is made to see files written since.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace korvel
