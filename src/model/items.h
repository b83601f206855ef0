#pragma once

#include "platform/tables/database.h"

#include <vector>

// Every salary item is a column of the salary table, and the suffix of its name says what it is: Y for a
// standard earning or one of its helpers, ZY for another earning, K for a standard deduction and ZK for
// another deduction. Two items can share a display name, so lists and views carry the column itself.
namespace korvel {

/// The salary table always begins with month, category, serial, name and number.
inline constexpr int fixed_column_count = 5;

struct StandardEarning {
    QString column;
    Columns helpers;       ///< stand before the amount in the salary table
    Columns staff_helpers; ///< those that also hold a standing value in the staff table

    /// The helpers, then the amount.
    Columns salary_columns() const { return helpers + Columns{Column::amount(column)}; }
};

const std::vector<StandardEarning>& standard_earnings();
/// Null for any other column.
const StandardEarning* find_standard_earning(const QString& column);

const QStringList& standard_deductions();

/// Pay-out date, signature, bank account and remark.
Columns tail_columns();
Column attendance_days_column();
/// The salary columns that the staff table holds too: the standing helpers, bank account and remark.
Columns standing_columns();

bool is_other_earning(const QString& column);
bool is_other_deduction(const QString& column);

/// Whether the column is added to the gross pay, or to the deductions.
bool is_earning(const Column& column);
bool is_deduction(const Column& column);

/// In the order of the table.
Columns earnings_of(const Columns& columns);
Columns deductions_of(const Columns& columns);
/// Earnings and deductions as they stand among each other.
Columns items_of(const Columns& columns);

/// The display name of a column: its name without the suffix.
QString zhuhuan_ziduan(const QString& column);

/// Gives the salary and staff tables what they lack of a standard earning and its helpers.
void add_standard_earning(Database& database, const QString& column);

bool has_income_tax(const Columns& salary_columns);

} // namespace korvel
