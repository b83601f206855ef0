/*
 * Reads, rounds, prints, adds and compares decimals held as a 64-bit count of units and a number
 * of decimals. Text comes in through scan, whose result parse accepts only if the whole text was
 * used, while leading ignores what follows. Sums of numbers with different decimals go through
 * rounded to reach a common scale, and a result that does not fit ends in refuse_overflow.
 */
#include "platform/base/decimal.h"

#include "platform/base/refusal.h"

#include <QtNumeric>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace korvel {
namespace {

struct Scanned {
    std::optional<Decimal> number;
    // Characters used, including the sign and the point; 0 when no number was read.
    qsizetype length = 0;
};

/// Reads a sign, digits and one point from the front of the text.
Scanned scan(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    qsizetype at = negative || text.startsWith(u'+') ? 1 : 0;
    qint64 units = 0;
    int decimals = 0;
    bool after_point = false;
    bool any_digit = false;
    for (; at < text.size(); ++at) {
        const char16_t character = text[at].unicode();
        // A second point falls through to the digit test and ends the number: "1.2.3" gives 1.2
        // with length 3.
        if (character == u'.' && !after_point) {
            after_point = true;
            continue;
        }
        if (character < u'0' || character > u'9')
            break;
        decimals += after_point ? 1 : 0;
        // Too many decimals or digits reject the number instead of cutting it, so leading then
        // yields 0.
        if (decimals > Decimal::max_decimals || qMulOverflow<qint64>(units, 10, &units) ||
            qAddOverflow<qint64>(units, character - u'0', &units))
            return {};
        any_digit = true;
    }
    if (!any_digit)
        return {};
    return {Decimal::from_units(negative ? -units : units, decimals), at};
}

} // namespace

qint64 power_of_ten(int exponent)
{
    static constexpr auto powers = [] {
        std::array<qint64, Decimal::max_decimals + 1> all{1};
        for (std::size_t i = 1; i < all.size(); ++i)
            all[i] = all[i - 1] * 10;
        return all;
    }();
    // An exponent outside the table makes at() throw; a negative one turns into a huge index.
    return powers.at(exponent);
}

void refuse_overflow()
{
    throw Refusal("数值太大，超出了系统能够计算的范围！");
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const auto [number, length] = scan(text);
    // For empty text both lengths are 0, but number is empty too, so the result is still nothing.
    return length == text.size() ? number : std::nullopt;
}

Decimal Decimal::leading(QStringView text)
{
    return scan(text.trimmed()).number.value_or(0);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals == decimals_)
        return *this;
    if (decimals > decimals_) {
        qint64 units = 0;
        if (qMulOverflow(units_, power_of_ten(decimals - decimals_), &units))
            refuse_overflow();
        return from_units(units, decimals);
    }
    const qint64 divisor = power_of_ten(decimals_ - decimals);
    const qint64 away_from_zero = units_ < 0 ? -1 : 1;
    // The remainder has the sign of units_, hence qAbs. Rounding -12.345 to 2 decimals: -12345 /
    // 10 is -1234, the remainder 5 doubled reaches 10, so the result is -1235 units, -12.35.
    const bool half_or_more = qAbs(units_ % divisor) * 2 >= divisor;
    return from_units(units_ / divisor + (half_or_more ? away_from_zero : 0), decimals);
}

qint64 Decimal::whole_part() const
{
    return units_ / power_of_ten(decimals_);
}

QString Decimal::text() const
{
    // Padding leaves a digit before the point: -5 units with 2 decimals become "005", then "0.05",
    // then "-0.05".
    QString digits = QString::number(units_).remove(u'-').rightJustified(decimals_ + 1, u'0');
    if (decimals_ > 0)
        digits.insert(digits.size() - decimals_, u'.');
    return units_ < 0 ? u'-' + digits : digits;
}

Decimal& Decimal::add_scaled(Decimal other)
{
    const int decimals = std::max(decimals_, other.decimals_);
    qint64 sum = 0;
    if (qAddOverflow(rounded(decimals).units_, other.rounded(decimals).units_, &sum) ||
        sum == std::numeric_limits<qint64>::min())
        refuse_overflow();
    return *this = from_units(sum, decimals);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    if (decimals_ == other.decimals_)
        return units_ <=> other.units_;
    // Whole part and fraction apart, since scaling a whole number up could overflow.
    const auto parts = [](const Decimal& number) {
        // The fraction keeps the number's sign, so negatives order correctly too: -1.5 has the
        // lower fraction and comes before -1.25.
        const qint64 fraction = number.units_ % power_of_ten(number.decimals_);
        return std::pair(number.whole_part(), fraction * power_of_ten(max_decimals - number.decimals_));
    };
    return parts(*this) <=> parts(other);
}

} // namespace korvel
