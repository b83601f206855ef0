/*
 * Holds the rules by which a column shows, limits and names its content. Numbers are checked at
 * the column's own decimals before they are kept, and the range of stored whole numbers follows
 * the same count of digits. Name comparison, lookup and keys all fold letters through one helper,
 * so they agree on which names are the same.
 */
#include "platform/tables/column.h"

#include "platform/base/refusal.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvel {

// An invalid date gives an empty text, as does false.
QString display_text(const Value& value)
{
    struct {
        QString operator()(const QString& text) const { return text; }
        QString operator()(Decimal number) const { return number.text(); }
        QString operator()(bool ticked) const { return ticked ? "√" : ""; }
        QString operator()(QDate date) const { return date.toString("yyyy.MM.dd"); }
        QString operator()(const QDateTime& time) const { return time.toString("yyyy.MM.dd HH:mm:ss"); }
    } const as_text;
    return std::visit(as_text, value);
}

// Rounding comes first because it can add a digit: at width 6 with 2 decimals, 999.999 becomes
// 1000.00 and no longer fits. A minus sign costs one whole digit, so that column holds 999.99 but
// only -99.99.
bool Column::fits(Decimal number) const
{
    if (number.decimals() > decimals)
        number = number.rounded(decimals);
    const int digits = qMax(whole_digits() - (number.units() < 0 ? 1 : 0), 0);
    if (digits + number.decimals() <= Decimal::max_decimals) {
        // The units alone tell, without a division.
        const qint64 limit = power_of_ten(digits + number.decimals());
        return -limit < number.units() && number.units() < limit;
    }
    // Here the limit in units would need too large a power of ten, so the whole part is compared
    // instead.
    return digits > Decimal::max_decimals || qAbs(number.whole_part()) < power_of_ten(digits);
}

// For width 6 with 2 decimals this gives -9999 to 99999.
std::pair<qint64, qint64> Column::stored_range() const
{
    if (type == ColumnType::logical)
        return {0, 1};
    const auto largest = [&](int digits) {
        // Beyond 18 digits of units every whole number that SQLite holds fits.
        digits = qMax(digits, 0) + decimals;
        return digits <= Decimal::max_decimals ? power_of_ten(digits) - 1
                                               : std::numeric_limits<qint64>::max();
    };
    // As in `fits`, the sign takes a position of the whole digits.
    return {-largest(whole_digits() - 1), largest(whole_digits())};
}

QString Column::fitted(const QString& text) const
{
    if (type != ColumnType::text)
        return text;
    // Blanks go after the cut, which may itself leave one at the end: "ab cd" cut to three bytes
    // is kept as "ab".
    QString kept = cut_to_width(text, width);
    while (kept.endsWith(u' '))
        kept.chop(1);
    return kept;
}

Decimal Column::fitted(Decimal number) const
{
    // `fits` has judged the rounded value, so the rounding below cannot carry the number past the
    // width.
    if (!fits(number))
        throw Refusal(QString("数值 %1 太大，超出了【%2】能够保存的范围！").arg(number.text(), heading()));
    return number.decimals() == decimals ? number : number.rounded(decimals);
}

bool Column::is_named(QStringView other) const
{
    return same_column_name(name, other);
}

QStringList names_of(const Columns& columns)
{
    QStringList names;
    for (const Column& column : columns)
        names << column.name;
    return names;
}

namespace {

char16_t ascii_upper(QChar character)
{
    const char16_t code = character.unicode();
    return code >= u'a' && code <= u'z' ? code - (u'a' - u'A') : code;
}

} // namespace

bool same_column_name(QStringView left, QStringView right)
{
    return std::ranges::equal(left, right, {}, ascii_upper, ascii_upper);
}

bool contains_column_name(const QStringList& names, QStringView name)
{
    return std::ranges::any_of(names, [&](const QString& each) { return same_column_name(each, name); });
}

QString column_name_key(QStringView name)
{
    QString key(name.size(), Qt::Uninitialized);
    std::ranges::transform(name, key.begin(), [](QChar character) { return QChar(ascii_upper(character)); });
    return key;
}

bool is_valid_column_name(const QString& name)
{
    // 〇 is listed because Unicode counts it as a number, not a letter. `\z` also rejects a
    // trailing line break, which `$` would let through.
    static const QRegularExpression valid(R"(\A[\p{L}〇_][\p{L}\p{N}_]*\z)");
    return valid.match(name).hasMatch();
}

} // namespace korvel
