#include "pay/month.h"

namespace korvel {

EmployeeRows::EmployeeRows(Table rows) : rows_(std::move(rows)), loaded_(rows_), index_(rows_)
{
    keys_.reserve(rows_.size());
    for (const ConstRow row : table())
        keys_.push_back(EmployeeKey::of(row));
}

std::optional<ConstRow> EmployeeRows::first(const EmployeeKey& key) const
{
    const auto row = index_.first(key);
    return row ? std::optional(rows_[*row]) : std::nullopt;
}

void EmployeeRows::save(Database& database)
{
    if (rows_.empty())
        return;
    rows_.keep_changes_since(loaded_);
    database.save(rows_);
    loaded_ = rows_;
}

} // namespace korvel
