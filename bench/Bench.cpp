/*
 * Times functions with the performance counter and keeps the shortest run of each, since other
 * work on the machine can only lengthen a run. Report divides two such times, or other measures,
 * prints the ratio and checks it against a limit.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/Win32.h"

namespace bv::bench {
namespace {

double Seconds() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double BestOf(int runs, const Timed& timed) {
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    // Runs before the clock is read, so its time does not count. An empty function is skipped,
    // because calling one throws.
    if (timed.Prepare) timed.Prepare();
    const double start = Seconds();
    timed.Work();
    best = std::min(best, Seconds() - start);
  }
  return best;
}

}  // namespace

double BestTime(const std::function<void()>& work, const std::function<void()>& prepare) {
  return BestOf(kRunsPerBestTime, {work, prepare});
}

std::pair<double, double> BestTimesInTurns(int turns, const Timed& work, const Timed& reference, int runs) {
  std::pair best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  for (int turn = 0; turn < turns; ++turn) {
    best.first = std::min(best.first, BestOf(runs, work));
    best.second = std::min(best.second, BestOf(runs, reference));
  }
  return best;
}

void Report(std::string_view what, std::string_view against, double measured, double reference, double limit) {
  static bool first = true;
  if (std::exchange(first, false)) std::printf("%-56s %-44s %8s %8s\n", "what", "against", "ratio", "at most");
  const double ratio = measured / reference;
  // The copies give printf the terminating null that a string_view need not have.
  std::printf("%-56s %-44s %8.3f %8.2f\n", std::string(what).c_str(), std::string(against).c_str(), ratio, limit);
  // Flushed before the check, so that the row is out even if the check fails.
  std::fflush(stdout);
  CHECK(ratio <= limit);
}

}  // namespace bv::bench
