#pragma once

#include "platform/tables/column.h"

// An .xls file keeps amounts, dates and times alike as binary fractions. Only their format tells them apart.
namespace korvel {

/// The number in an "RK" field, the format's four-byte form of a number.
double unpack_rk(quint32 packed);

/// To the digits that a spreadsheet shows, so that 2.675 is 2.675 and not 2.67499999999999982.
Decimal shown_decimal(double number);

/// A count of days as a `QDate`, or as a `QDateTime` when it has a time of day.
Value date_of_serial(double days, bool counts_from_1904);

/// For the formats that every spreadsheet knows by their number, and for spelt-out ones like "yyyy-m-d".
bool is_built_in_date_format(int number);
bool is_date_format(const QString& format);

} // namespace korvel
