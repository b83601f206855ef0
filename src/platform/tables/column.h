#pragma once

#include "platform/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <limits>
#include <utility>
#include <variant>

namespace korvel {

enum class ColumnType { text, number, logical, date, date_time, long_text };

/// The content of one cell. An empty date is an invalid `QDate`.
using Value = std::variant<QString, Decimal, bool, QDate, QDateTime>;

/// As the operator reads it: 12.50, 2014.10.05, 2014.10.05 08:30:00, and √ for true.
QString display_text(const Value& value);

struct Column {
    QString name;
    ColumnType type = ColumnType::text;
    int width = 0; ///< bytes of a text; positions of a number, its sign and point included
    int decimals = 0;
    QString caption; ///< what grids and outputs show in place of the name; not stored

    static Column text(const QString& name, int width) { return {name, ColumnType::text, width}; }
    static Column number(const QString& name, int width, int decimals)
    {
        return {name, ColumnType::number, width, decimals};
    }
    /// Money: 16 positions, two of them decimals.
    static Column amount(const QString& name) { return number(name, 16, 2); }
    static Column logical(const QString& name) { return {name, ColumnType::logical}; }
    static Column date(const QString& name) { return {name, ColumnType::date}; }
    static Column date_time(const QString& name) { return {name, ColumnType::date_time}; }
    static Column long_text(const QString& name) { return {name, ColumnType::long_text}; }

    Column captioned(const QString& text) const { return {name, type, width, decimals, text}; }
    const QString& heading() const { return caption.isEmpty() ? name : caption; }

    bool is_number() const { return type == ColumnType::number; }
    bool is_text() const { return type == ColumnType::text || type == ColumnType::long_text; }
    /// Names are compared as SQLite compares them (`same_column_name`).
    bool is_named(QStringView other) const;

    /// Digits that a positive number can have before its point.
    int whole_digits() const { return decimals > 0 ? width - decimals - 1 : width; }
    bool fits(Decimal number) const;
    /// The least and the greatest whole number that a cell of a number column holds, its value times
    /// 10^decimals, by the rule of `fits`; 0 and 1 for a logical one.
    std::pair<qint64, qint64> stored_range() const;

    /// The text as this column keeps it: cut to the width, without trailing blanks.
    QString fitted(const QString& text) const;
    /// The number as this column keeps it: rounded. Throws a `Refusal` when it is too large.
    Decimal fitted(Decimal number) const;

    bool operator==(const Column&) const = default;
};

using Columns = QList<Column>;

QStringList names_of(const Columns& columns);

/// Whether SQLite takes the two for the name of one column. It ignores the case of the ASCII letters alone,
/// so that ab and AB name one column, but ä and Ä, or the Kelvin sign and k, two.
bool same_column_name(QStringView left, QStringView right);
/// Whether the list holds a name that SQLite takes for this one.
bool contains_column_name(const QStringList& names, QStringView name);
/// The name with its ASCII letters in upper case: the names that SQLite takes for one have one key.
QString column_name_key(QStringView name);

/// Chinese characters, letters, digits and underscores, not beginning with a digit.
bool is_valid_column_name(const QString& name);

} // namespace korvel
