#pragma once

#include "model/session.h"

// What the staff form offers before the operator types: its lists, the next number, and colleagues' values.
namespace korvel {

/// Offered while there are no salary rows to take numbers from.
inline const QString first_staff_number = "00001";

QStringList category_choices(const Database& database);
QStringList title_choices(const Database& database);
QStringList post_choices(const Session& session);
QStringList education_choices(const Database& database);
QStringList seniority_choices();
QStringList grade_choices();
/// The number of every salary row, repeats included.
QStringList numbers_of_all_months(const Database& database);

/// The post categories that have performance rules.
QStringList post_categories(const Database& database);

/// One more than the number that is largest as a text; nothing while nobody has a number.
std::optional<QString> next_staff_number(const Database& database);

/// The rate of the first employee whose title, post, seniority or grade (the `basis` column) is as typed.
std::optional<Decimal> colleagues_rate(const Database& database, const QString& basis, const QString& typed,
                                       const QString& rate);

/// The first bank account of the staff, or an empty text.
QString first_bank_account(const Database& database);

} // namespace korvel
