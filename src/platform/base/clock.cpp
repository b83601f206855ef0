/*
 * Gives the system time unless a FixedClock is alive.
 */
#include "platform/base/clock.h"

#include <utility>

namespace korvel {
namespace {

const QDateTime* fixed_moment = nullptr;

} // namespace

QDateTime now()
{
    return fixed_moment ? *fixed_moment : QDateTime::currentDateTime();
}

FixedClock::FixedClock(QDateTime moment)
    : moment_(std::move(moment)), replaced_(std::exchange(fixed_moment, &moment_))
{
}

FixedClock::~FixedClock()
{
    // Nested clocks must end in reverse order, or fixed_moment would point to a destroyed one.
    fixed_moment = replaced_;
}

} // namespace korvel
