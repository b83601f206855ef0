#include "platform/base/rational.h"

#include <limits>

namespace korvel {

Rational exact(Decimal number)
{
    if (number.is_zero())
        return 0;
    return Rational(number.units()) / power_of_ten(number.decimals());
}

Decimal rounded(const Rational& value, int decimals)
{
    using Integer = boost::multiprecision::cpp_int;
    const Integer scaled = abs(numerator(value)) * power_of_ten(decimals);
    const Integer divisor = denominator(value);
    const Integer units = (2 * scaled + divisor) / (2 * divisor);
    if (units > std::numeric_limits<qint64>::max())
        refuse_overflow();
    return Decimal::from_units(value.sign() * units.convert_to<qint64>(), decimals);
}

} // namespace korvel
