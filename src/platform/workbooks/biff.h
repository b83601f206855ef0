#pragma once

#include <QtGlobal>

/// The stream of an .xls file is a row of records, each a type, a length and that many bytes: first those
/// of the whole workbook, then those of each sheet. Excel 5.0 and 95 write BIFF5, Excel 97 to 2003 BIFF8.
/// The latter is published as [MS-XLS].
namespace korvel::biff {

enum class Type : quint16 {
    formula = 0x0006,
    end = 0x000A,
    date_mode = 0x0022,
    file_password = 0x002F,
    font = 0x0031,
    continuation = 0x003C,
    workbook_window = 0x003D,
    code_page = 0x0042,
    column_info = 0x007D,
    sheet = 0x0085,
    rk_numbers = 0x00BD,
    rich_label = 0x00D6,
    cell_format = 0x00E0,
    shared_strings = 0x00FC,
    shared_label = 0x00FD,
    dimensions = 0x0200,
    number = 0x0203,
    label = 0x0204,
    logical_or_error = 0x0205,
    formula_text = 0x0207,
    array_formula = 0x0221,
    table_formula = 0x0236,
    sheet_window = 0x023E,
    rk_number = 0x027E,
    style = 0x0293,
    number_format = 0x041E,
    shared_formula = 0x04BC,
    begin = 0x0809,
};

// The two first fields of a `begin` record
inline constexpr quint16 version_5 = 0x0500;
inline constexpr quint16 version_8 = 0x0600;
inline constexpr quint16 workbook_part = 0x0005;
inline constexpr quint16 worksheet_part = 0x0010;

inline constexpr int max_columns = 256;
inline constexpr quint16 chinese_code_page = 936;

} // namespace korvel::biff
