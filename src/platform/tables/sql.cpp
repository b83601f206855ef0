#include "platform/tables/sql.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace korvel::sql {
namespace {

void bind_value(SQLite::Statement& statement, int parameter, const Value& value, const Column& column)
{
    if (column.is_number())
        statement.bind(parameter, std::int64_t{std::get<Decimal>(value).rounded(column.decimals).units()});
    else if (column.type == ColumnType::logical)
        statement.bind(parameter, std::get<bool>(value) ? 1 : 0);
    else if (column.type == ColumnType::date)
        bind_text(statement, parameter, std::get<QDate>(value).toString(Qt::ISODate));
    else if (column.type == ColumnType::date_time)
        bind_text(statement, parameter, std::get<QDateTime>(value).toString(Qt::ISODate));
    else // A key is cut as it was when it was stored.
        bind_text(statement, parameter, column.fitted(std::get<QString>(value)));
}

/// Each text cut as the column stores it.
QString json_array(const QStringList& texts, const Column& column)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(column.fitted(text));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

QString quoted(const QString& name)
{
    if (!is_valid_column_name(name))
        throw std::invalid_argument("invalid name " + name.toStdString());
    // Not double quotes: with them SQLite takes the name of a missing column for a text.
    return u'`' + name + u'`';
}

QString quoted_list(const QStringList& names)
{
    QStringList list;
    for (const QString& name : names)
        list << quoted(name);
    return list.join(", ");
}

QString definition(const Column& column)
{
    const QString name = quoted(column.name);
    switch (column.type) {
    case ColumnType::text:
        return QString("%1 CHAR(%2) DEFAULT ''").arg(name).arg(column.width);
    case ColumnType::number:
        return QString("%1 SCALED_INT(%2,%3) DEFAULT 0").arg(name).arg(column.width).arg(column.decimals);
    case ColumnType::logical:
        return name + " BOOLEAN DEFAULT 0";
    case ColumnType::date:
        return name + " DATE DEFAULT ''";
    case ColumnType::date_time:
        return name + " DATETIME DEFAULT ''";
    case ColumnType::long_text:
        break;
    }
    return name + " TEXT DEFAULT ''";
}

Column column_of(const QString& name, const QString& declared_type)
{
    static const QRegularExpression form(R"(^(\w+)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?$)");
    const auto parts = form.match(declared_type.toUpper());
    const QString type = parts.captured(1);
    const int width = parts.captured(2).toInt();
    if (type == "CHAR" && width > 0)
        return Column::text(name, width);
    if (type == "SCALED_INT")
        return Column::number(name, width, parts.captured(3).toInt());
    if (type == "BOOLEAN")
        return Column::logical(name);
    if (type == "DATE")
        return Column::date(name);
    if (type == "DATETIME")
        return Column::date_time(name);
    return Column::long_text(name);
}

SQLite::Statement prepare(const SQLite::Database& connection, const QString& sql)
{
    return {connection, sql.toStdString()};
}

SQLite::Statement prepare(const SQLite::Database& connection, const QString& head, const Columns& columns,
                          const Filter& filter, const QString& tail)
{
    // A list of texts is bound as one JSON array, so that each condition takes one parameter however long
    // its list is.
    static constexpr std::array comparisons{" = ?%1", " <> ?%1", " >= ?%1", " <= ?%1",
                                            " IN (SELECT value FROM json_each(?%1))"};
    QStringList tests;
    // Numbered, so that the head may have parameters of its own behind these.
    for (int parameter = 1; const Condition& condition : filter.conditions())
        tests << quoted(condition.column) + QString(comparisons.at(condition.comparison)).arg(parameter++);
    const QString clause = tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");

    SQLite::Statement statement = prepare(connection, head + clause + tail);
    for (int parameter = 1; const Condition& condition : filter.conditions()) {
        const Column& column = find_column(columns, condition.column);
        if (condition.comparison == Condition::one_of)
            bind_text(statement, parameter++, json_array(condition.texts, column));
        else
            bind_value(statement, parameter++, condition.value, column);
    }
    return statement;
}

void bind_text(SQLite::Statement& statement, int parameter, const QString& text)
{
    statement.bind(parameter, text.isEmpty() ? std::string() : text.toStdString());
}

QString text_at(const SQLite::Statement& statement, int column)
{
    const SQLite::Column cell = statement.getColumn(column);
    const char* text = cell.getText();
    const int size = cell.getBytes();
    return size == 0 ? QString() : QString::fromUtf8(text, size);
}

qint64 integer_at(const SQLite::Statement& statement, int column)
{
    return statement.getColumn(column).getInt64();
}

void for_each_row(SQLite::Statement& query, const std::function<void(std::span<ResultColumn>)>& read)
{
    if (!query.executeStep())
        return;
    std::vector<ResultColumn> columns;
    columns.reserve(query.getColumnCount());
    for (int column = 0; column < query.getColumnCount(); ++column)
        columns.emplace_back(query.getColumn(column));
    do
        read(columns);
    while (query.executeStep());
}

std::optional<qint64> ResultColumn::other_number() const
{
    if (cell_.isNull())
        return 0;
    if (!cell_.isFloat())
        return std::nullopt;
    // Both limits are powers of two, and so exact as doubles.
    constexpr double beyond = 9223372036854775808.0;
    const double real = cell_.getDouble();
    if (real >= -beyond && real < beyond && std::trunc(real) == real)
        return static_cast<qint64>(real);
    return std::nullopt;
}

QString ResultColumn::shown() const
{
    if (cell_.isBlob())
        return "二进制数据";
    constexpr int longest = 20;
    return u'“' + QString::fromUtf8(cell_.getText(), cell_.getBytes()).left(longest) + u'”';
}

const QString& ResultColumn::text()
{
    const char* first = cell_.getText();
    if (const std::string_view bytes(first, cell_.getBytes()); bytes != bytes_) {
        bytes_ = bytes;
        text_ = bytes.empty() ? QString() : QString::fromUtf8(first, std::ssize(bytes));
    }
    return text_;
}

const Column& find_column(const Columns& columns, const QString& name)
{
    const auto found = std::ranges::find_if(columns, [&](const Column& each) { return each.is_named(name); });
    if (found == columns.end())
        throw std::out_of_range("no column " + name.toStdString());
    return *found;
}

} // namespace korvel::sql
