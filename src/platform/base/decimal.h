#pragma once

#include <QString>
#include <QtNumeric>

#include <compare>
#include <concepts>
#include <limits>
#include <optional>

namespace korvel {

/// An exact decimal number: a whole number of units of 10^-decimals. Sums are exact and throw a `Refusal`
/// rather than overflow. Products and quotients are formed as a `Rational` and rounded once.
class Decimal {
public:
    static constexpr int max_decimals = 18;

    constexpr Decimal() = default;

    template <std::signed_integral Whole>
    constexpr Decimal(Whole whole) : units_(whole) // NOLINT(google-explicit-constructor)
    {
    }

    /// `from_units(1250, 2)` is 12.50.
    static constexpr Decimal from_units(qint64 units, int decimals)
    {
        Decimal number(units);
        number.decimals_ = decimals;
        return number;
    }

    /// The number that the whole trimmed text spells, such as "-12.5", "3." or ".25".
    static std::optional<Decimal> parse(QStringView text);

    /// The number that the text begins with after any blanks, or 0: "12元" is 12 and "A12" is 0.
    static Decimal leading(QStringView text);

    constexpr qint64 units() const { return units_; }
    constexpr int decimals() const { return decimals_; }
    constexpr bool is_zero() const { return units_ == 0; }

    /// With exactly this many decimals; halves are rounded away from zero.
    Decimal rounded(int decimals) const;

    /// Without its fraction: 2.9 gives 2 and -2.9 gives -2.
    qint64 whole_part() const;

    /// With its own decimals, without grouping: "-1234.50".
    QString text() const;
    QString text(int decimals) const { return rounded(decimals).text(); }

    Decimal operator-() const { return from_units(-units_, decimals_); }
    Decimal& operator+=(Decimal other)
    {
        // The lowest number is left out so that every number can be negated.
        if (qint64 sum = 0; decimals_ == other.decimals_ && !qAddOverflow(units_, other.units_, &sum) &&
                            sum != std::numeric_limits<qint64>::min()) {
            units_ = sum;
            return *this;
        }
        return add_scaled(other);
    }
    Decimal& operator-=(Decimal other) { return *this += -other; }
    friend Decimal operator+(Decimal left, Decimal right) { return left += right; }
    friend Decimal operator-(Decimal left, Decimal right) { return left -= right; }

    /// By value: 1.5 equals 1.50.
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    /// The sum of numbers with different decimals.
    Decimal& add_scaled(Decimal other);

    qint64 units_ = 0;
    int decimals_ = 0;
};

/// 10^exponent, for 0 to `Decimal::max_decimals`.
qint64 power_of_ten(int exponent);

/// Throws the `Refusal` for a number beyond the range of `Decimal`.
[[noreturn]] void refuse_overflow();

} // namespace korvel
