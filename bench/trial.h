#pragma once

#include <functional>
#include <vector>

namespace korvel {

/// Something that can be timed again and again.
struct Trial {
    std::function<void()> timed;
    std::function<void()> before; ///< outside the time; may be empty
    std::function<void()> after;  ///< likewise

    /// In milliseconds.
    double run() const;
};

/// The best time of each. They take turns, so that a busy spell of the machine hits all alike.
std::vector<double> best_times(const std::vector<Trial>& trials);

} // namespace korvel
