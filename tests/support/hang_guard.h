#pragma once

#include <unistd.h>

namespace korvel {

/// Stops the test program when what runs while it lives has not ended within a minute, so that a step that
/// never ends fails at once instead of holding the suite until its timeout while its memory grows.
class HangGuard {
public:
    HangGuard() { alarm(60); }
    ~HangGuard() { alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

} // namespace korvel
