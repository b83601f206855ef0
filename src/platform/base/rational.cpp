/*
 * Calculates with fractions in 64-bit integers and turns to Boost's unbounded numbers when a step
 * overflows. Each operator tries the narrow path and normalises through reduced; failing that, it
 * widens both operands and hands the result to of, which goes back to the narrow form if the value
 * fits. Narrow fractions stay in lowest terms with a positive denominator.
 */
#include "platform/base/rational.h"

#include <QtNumeric>

#include <boost/multiprecision/cpp_int.hpp>

#include <limits>
#include <numeric>
#include <stdexcept>

namespace korvel {
namespace {

namespace mp = boost::multiprecision;
using WideInteger = mp::number<mp::cpp_int_backend<>, mp::et_off>;
using WideFraction = mp::number<mp::cpp_rational_backend, mp::et_off>;

constexpr qint64 largest = std::numeric_limits<qint64>::max();

// These two are false when the result does not fit, or is the lowest number, which cannot be negated.

bool multiply(qint64 left, qint64 right, qint64& product)
{
    return !qMulOverflow(left, right, &product) && product >= -largest;
}

bool add(qint64 left, qint64 right, qint64& sum)
{
    return !qAddOverflow(left, right, &sum) && sum >= -largest;
}

} // namespace

struct Rational::Wide {
    WideFraction value;
};

int Rational::sign() const
{
    // A wide value leaves numerator_ at 0, so wide_ must be tested first.
    return wide_ ? wide_->value.sign() : (numerator_ > 0) - (numerator_ < 0);
}

Rational& Rational::operator+=(const Rational& other)
{
    if (other.is_zero())
        return *this;
    if (is_zero())
        return *this = other;
    qint64 left = 0, right = 0, top = 0, bottom = 0;
    // For 1/6 + 1/4: left is 4, right is 6, top is 10 and bottom is 24, which reduces to 5/12.
    if (!wide_ && !other.wide_ && multiply(numerator_, other.denominator_, left) &&
        multiply(other.numerator_, denominator_, right) && add(left, right, top) &&
        multiply(denominator_, other.denominator_, bottom))
        return *this = reduced(top, bottom);
    return *this = of({widened().value + other.widened().value});
}

Rational& Rational::operator*=(const Rational& other)
{
    if (is_zero() || other.is_zero())
        return *this = 0;
    qint64 top = 0, bottom = 0;
    if (!wide_ && !other.wide_ && multiply(numerator_, other.numerator_, top) &&
        multiply(denominator_, other.denominator_, bottom))
        return *this = reduced(top, bottom);
    return *this = of({widened().value * other.widened().value});
}

Rational& Rational::operator/=(const Rational& other)
{
    if (other.is_zero())
        throw std::domain_error("division by zero");
    qint64 top = 0, bottom = 0;
    if (!wide_ && !other.wide_ && multiply(numerator_, other.denominator_, top) &&
        multiply(denominator_, other.numerator_, bottom))
        return *this = bottom < 0 ? reduced(-top, -bottom) : reduced(top, bottom);
    return *this = of({widened().value / other.widened().value});
}

Rational Rational::reduced(qint64 numerator, qint64 denominator)
{
    if (numerator == 0 || denominator == 1)
        return numerator;
    // The remainder has the same common divisor and is smaller than the denominator, so its
    // absolute value fits, as std::gcd requires, even for the lowest qint64.
    const qint64 common = std::gcd(numerator % denominator, denominator);
    Rational fraction = numerator / common;
    fraction.denominator_ = denominator / common;
    return fraction;
}

Rational Rational::of(const Wide& number)
{
    const WideInteger top = numerator(number.value);
    const WideInteger bottom = denominator(number.value);
    if (abs(top) <= largest && bottom <= largest)
        return reduced(top.convert_to<qint64>(), bottom.convert_to<qint64>());
    Rational fraction;
    // Copies share this object, which is possible because it is const and operators assign a new
    // value instead of changing it.
    fraction.wide_ = std::make_shared<const Wide>(number);
    return fraction;
}

Rational::Wide Rational::widened() const
{
    return wide_ ? *wide_ : Wide{WideFraction(numerator_) / denominator_};
}

Rational exact(Decimal number)
{
    return Rational::reduced(number.units(), power_of_ten(number.decimals()));
}

Decimal rounded(const Rational& value, int decimals)
{
    const auto nearest = [](const auto& dividend, const auto& divisor) {
        const auto rest = dividend % divisor;
        // Compares with divisor - rest because doubling rest could overflow a qint64. It expects a
        // dividend that is not negative; the callers put the sign back, so halves move away from
        // zero.
        return dividend / divisor + (rest >= divisor - rest ? 1 : 0);
    };
    // For 2/3 to 2 decimals: scaled is 200, 200 / 3 is 66 with rest 2, and 2 >= 1 makes it 67, so
    // 0.67.
    if (qint64 scaled = 0; !value.wide_ && multiply(value.numerator_, power_of_ten(decimals), scaled))
        return Decimal::from_units(value.sign() * nearest(qAbs(scaled), value.denominator_), decimals);

    const WideFraction scaled = abs(value.widened().value) * power_of_ten(decimals);
    const WideInteger units = nearest(WideInteger(numerator(scaled)), WideInteger(denominator(scaled)));
    // The check must come before the conversion to qint64, which could not hold a larger number.
    if (units > largest)
        refuse_overflow();
    return Decimal::from_units(value.sign() * units.convert_to<qint64>(), decimals);
}

} // namespace korvel
