#include "model/employee_key.h"

#include "model/names.h"
#include "platform/base/text.h"

namespace korvel {

EmployeeKey EmployeeKey::of(ConstRow row)
{
    return KeyReader(row.table())(row);
}

EmployeeKey EmployeeKey::typed(const QString& name, const QString& number)
{
    return {cut_to_width(name.trimmed(), name_width).trimmed(),
            cut_to_width(number.trimmed(), number_width).trimmed()};
}

void EmployeeKey::write_to(Row row) const
{
    row.set(col::name, name);
    row.set(col::number, number);
}

size_t qHash(const EmployeeKey& key, size_t seed)
{
    return qHashMulti(seed, key.name, key.number);
}

KeyReader::KeyReader(const Table& table) : name_(table.field(col::name)), number_(table.field(col::number)) {}

EmployeeKey KeyReader::operator()(ConstRow row) const
{
    return {row.text(name_).trimmed(), row.text(number_).trimmed()};
}

Filter of_employee(const EmployeeKey& key)
{
    return where(col::name, key.name) & where(col::number, key.number);
}

KeyIndex::KeyIndex(const Table& table)
{
    rows_.reserve(table.size());
    for (const ConstRow row : table)
        add(row);
}

std::optional<int> KeyIndex::first(const EmployeeKey& key) const
{
    const std::span<const int> rows = all(key);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::span<const int> KeyIndex::all(const EmployeeKey& key) const
{
    const auto found = rows_.constFind(key);
    return found == rows_.cend() ? std::span<const int>() : std::span(*found);
}

} // namespace korvel
