#include "bench/Bench.h"
#include "foundation/2DStringArray.h"
#include "foundation/WideFormat.h"

namespace bv::bench {
namespace {

// A run of the larger sort takes seconds, in which the load of the machine changes: one run of each size in a turn.
// A million rows need more turns, because their sort depends more on the memory that the machine lets it have.
constexpr int kTurns = 7;
constexpr int kTurnsOfManyRows = 15;
constexpr int kRunsPerTurn = 1;

// A table of parts in no order, and a copy of it that each run sorts.
class NaturalSort {
 public:
  explicit NaturalSort(int rows) {
    // Shares no factor with the row counts, so the numbers are all different and well mixed.
    constexpr std::int64_t kStride = 61'803;
    for (int row = 0; row < rows; ++row)
      unsorted_.AddRow({WideFormatStr(L"Teil %d", {row * kStride % rows}), L"Schraube"});
  }

  Timed Timing() {
    return {[this] { table_.SortTyped({0}, {TCompareType::Natural}); }, [this] { table_ = unsorted_; }};
  }

 private:
  T2DStringArray unsorted_;
  T2DStringArray table_;
};

std::pair<double, double> NaturalSortTimes(int rows, int reference_rows, int turns) {
  NaturalSort sort(rows);
  NaturalSort reference(reference_rows);
  return BestTimesInTurns(turns, sort.Timing(), reference.Timing(), kRunsPerTurn);
}

}  // namespace

TEST_CASE("sort rows in natural order") {
  const auto [sorting, reference] = NaturalSortTimes(100'000, 10'000, kTurns);
  Report("sort 100,000 rows in natural order", "10,000 rows", sorting, reference, 16);
}

TEST_CASE("sort many rows in natural order") {
  const auto [sorting, reference] = NaturalSortTimes(1'000'000, 100'000, kTurnsOfManyRows);
  Report("sort 1,000,000 rows in natural order", "100,000 rows", sorting, reference, 16);
}

}  // namespace bv::bench
