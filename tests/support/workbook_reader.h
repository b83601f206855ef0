#pragma once

#include "platform/workbooks/sheet.h"

#include <QDir>

namespace korvel {

/// The only sheet of a workbook, as a reader that was not written here finds it.
struct WrittenSheet {
    struct Cell {
        QString text;
        QString kind = "empty"; ///< or "text", "number", "logical", "formula"
        /// Font, size and what applies of the rest, in this order: "宋体 10 center framed wrapped @", where
        /// "@" is the text format; "黑体 20 left medium-bottom".
        QString style;
    };

    /// `cell("B4")` or `cell({4, 2})`.
    Cell cell(const CellRange& at) const { return cells.value(at.top - 1).value(at.left - 1); }
    /// The different styles within a range, such as "A3:F9".
    QStringList styles(const CellRange& range) const;

    QString name;
    /// Each row up to its last filled cell: "1|张三|00001|12.50". Numbers have the decimals that they show.
    QStringList rows;
    QStringList merges;    ///< "A1:C1", in the order of these texts
    QList<double> heights; ///< from row 1 on, to three decimals: 22.857, 34.286; 0 where none is set
    QList<double> widths;  ///< from column A on
    QString format;        ///< of an .xls file: "BIFF5 cp936"
    QList<QList<Cell>> cells;
};

/// Reads an .xlsx file with openpyxl, or the values of an .xls file with xlrd. Throws when they cannot.
WrittenSheet read_workbook(const QString& path);

/// The names of all files in the folder, hidden ones too, sorted.
QStringList files_in(const QDir& folder);

} // namespace korvel
