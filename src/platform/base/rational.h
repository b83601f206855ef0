#pragma once

#include "platform/base/decimal.h"

#include <memory>

namespace korvel {

/// An exact fraction of any size, for formulas with products and quotients. It is two machine integers for
/// as long as they suffice, which for pay is nearly always.
class Rational {
public:
    Rational() = default;

    template <std::signed_integral Whole>
    Rational(Whole whole) : numerator_(whole) // NOLINT(google-explicit-constructor)
    {
    }

    bool is_zero() const { return sign() == 0; }
    int sign() const;

    Rational operator-() const { return *this * -1; }
    Rational& operator+=(const Rational& other);
    Rational& operator-=(const Rational& other) { return *this += -other; }
    Rational& operator*=(const Rational& other);
    /// Throws when the divisor is 0.
    Rational& operator/=(const Rational& other);
    friend Rational operator+(Rational left, const Rational& right) { return left += right; }
    friend Rational operator-(Rational left, const Rational& right) { return left -= right; }
    friend Rational operator*(Rational left, const Rational& right) { return left *= right; }
    friend Rational operator/(Rational left, const Rational& right) { return left /= right; }

    std::strong_ordering operator<=>(const Rational& other) const { return (*this - other).sign() <=> 0; }
    bool operator==(const Rational& other) const { return std::is_eq(*this <=> other); }

    friend Rational exact(Decimal number);
    friend Decimal rounded(const Rational& value, int decimals);

private:
    struct Wide;

    static Rational reduced(qint64 numerator, qint64 denominator);
    static Rational of(const Wide& number);
    Wide widened() const;

    qint64 numerator_ = 0;
    qint64 denominator_ = 1;           ///< positive
    std::shared_ptr<const Wide> wide_; ///< when set, it is the value
};

Rational exact(Decimal number);

/// Halves are rounded away from zero. Throws a `Refusal` beyond the range of `Decimal`.
Decimal rounded(const Rational& value, int decimals);

} // namespace korvel
