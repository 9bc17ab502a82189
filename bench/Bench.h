// The speed limits. Each is a ratio of two things measured in the same run, in a doctest case of its own.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "tests/support/Test.h"

namespace bv::bench {

// The seconds that the fastest of several runs of `work` takes. `prepare` runs before each and is not timed.
double BestTime(const std::function<void()>& work, const std::function<void()>& prepare = {});

// What is timed, and what runs before each run of it and is not timed.
struct Timed {
  std::function<void()> Work;
  std::function<void()> Prepare = {};
};

// The runs of BestTime.
inline constexpr int kRunsPerBestTime = 7;

// The best times of `work` and of `reference`, taken in `turns` alternating turns of `runs` runs each, so that a phase
// in which the machine is busy falls on both.
std::pair<double, double> BestTimesInTurns(int turns, const Timed& work, const Timed& reference,
                                           int runs = kRunsPerBestTime);

// Prints a row of the table and fails the run when measured / reference is above `limit`.
void Report(std::string_view what, std::string_view against, double measured, double reference, double limit);

}  // namespace bv::bench
