#pragma once

#include "platform/base/decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace korvel {

/// An exact fraction, for formulas with products and quotients. Expression templates are off, so that
/// `auto` holds a value.
using Rational =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

Rational exact(Decimal number);

/// Halves are rounded away from zero. Throws a `Refusal` beyond the range of `Decimal`.
Decimal rounded(const Rational& value, int decimals);

} // namespace korvel
