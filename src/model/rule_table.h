#pragma once

#include "model/names.h"
#include "platform/tables/database.h"

namespace korvel {

/// A stored table with one rule for each category. Should a category occur twice, its first row is read
/// and all are written.
struct RuleTable {
    QString table;
    QString key;

    /// The rows that name a category.
    Table listed(const Database& database) const;
    /// The rows of one category; none for an empty name.
    Table of(const Database& database, const QString& category) const;
    /// One blank row, not stored.
    Table blank(const Database& database) const;

    /// Replaces the rule of the row's category, or adds it at the end.
    void store(Database& database, ConstRow rule) const;
    void erase(Database& database, const QString& category) const;
};

inline const RuleTable performance_rules{tables::jx_jcsj, col::jx::post_category};
inline const RuleTable attendance_rules{tables::kq_jcsj, col::category};

/// "12.50元", with the number's own decimals. Labels leave out a figure of 0 together with its unit.
QString figure_unless_zero(Decimal figure, const QString& unit);

} // namespace korvel
