// The speed limits. Each is a ratio of two things measured in the same run, in a doctest case of its own.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "tests/support/Test.h"

namespace bv::bench {

// The seconds that the fastest of several runs of `work` takes. `prepare` runs before each and is not timed.
double BestTime(const std::function<void()>& work, const std::function<void()>& prepare = {});

// The best times of `work` and of `reference`, each taken by BestTime in `turns` alternating turns, so that a phase in
// which the machine is busy falls on both.
std::pair<double, double> BestTimesInTurns(int turns, const std::function<void()>& work,
                                           const std::function<void()>& reference);

// Prints a row of the table and fails the run when measured / reference is above `limit`.
void Report(std::string_view what, std::string_view against, double measured, double reference, double limit);

}  // namespace bv::bench
