#pragma once

#include "platform/tables/table.h"

#include <gmock/gmock.h>

#include <ostream>

// Writing and comparing values in tests.

void PrintTo(const QString& text, std::ostream* out);

namespace korvel {

void PrintTo(const Decimal& number, std::ostream* out);

/// 12.50_d is exactly 12.50.
Decimal operator""_d(const char* digits);

/// Each row as one text, its cells joined by "|": "张三|00001|12.50". Without names, all columns.
QStringList lines(const Table& table, const QStringList& names = {});

/// Appends rows written as `lines` gives them, under the column names of `header`, such as "姓名|奖金Y".
/// A logical is true when its cell is "√", and a date is written 2014.10.05.
void append_lines(Table& table, const QString& header, const QStringList& lines);

} // namespace korvel
