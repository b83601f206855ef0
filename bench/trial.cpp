/*
 * Measures trials on a steady clock, which no change of the system time can disturb. best_times
 * runs them by turns, round after round, and keeps the lowest figure of each.
 */
#include "trial.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace korvel {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Trial::run() const
{
    if (before)
        before();
    const auto start = Clock::now();
    timed();
    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
    if (after)
        after();
    return taken.count();
}

std::vector<double> best_times(const std::vector<Trial>& trials)
{
    constexpr int fewest_rounds = 3;
    constexpr int most_rounds = 15;
    constexpr double longest_repeated_ms = 8'000;
    const auto enough = Clock::now() + 8s;

    std::vector<double> best(trials.size(), std::numeric_limits<double>::infinity());
    // Three rounds run whatever they cost. The 8 s limit is looked at only between rounds, so a
    // round once begun is finished.
    for (int round = 0; round < fewest_rounds || (round < most_rounds && Clock::now() < enough); ++round) {
        for (std::size_t index = 0; index < trials.size(); ++index) {
            // A trial that took 9,000 ms in the first round is not run again; one at 7,000 ms is.
            if (round == 0 || best[index] < longest_repeated_ms)
                best[index] = std::min(best[index], trials[index].run());
        }
    }
    return best;
}

} // namespace korvel
