#pragma once

#include "platform/tables/column.h"

#include <QHash>

namespace korvel {

/// The values of one worksheet, from cell A1 to the last row and column that hold one. Rows and columns
/// count from 0, as in a `Table`.
///
/// A number has the 15 digits that a spreadsheet shows of it; one beyond the range of `Decimal` is read as
/// the end of that range, which no column accepts. A number formatted as a date or time is a `QDate` or a
/// `QDateTime`. A formula gives its stored result. Empty cells and errors such as #N/A are empty texts.
class SheetValues {
public:
    int row_count() const { return row_count_; }
    int column_count() const { return column_count_; }
    Value at(int row, int column) const { return values_.value({row, column}); }

    void set(int row, int column, Value value);

private:
    QHash<std::pair<int, int>, Value> values_;
    int row_count_ = 0;
    int column_count_ = 0;
};

/// The worksheet of that name, in any letter case, or the first one, of an Excel 5.0 to 2003 file. Throws a
/// `Refusal` when the file is unreadable, foreign, encrypted or damaged, or lacks the sheet.
SheetValues read_xls(const QString& path, const QString& sheet_name = {});

/// The same for a file in memory.
SheetValues parse_xls(QByteArrayView file, const QString& sheet_name = {});

} // namespace korvel
