#include "bench/Bench.h"
#include "foundation/2DStringArray.h"
#include "foundation/WideFormat.h"

namespace bv::bench {
namespace {

double NaturalSortTime(int rows) {
  // Shares no factor with the row counts, so the numbers are all different and well mixed.
  constexpr std::int64_t kStride = 61'803;
  T2DStringArray unsorted;
  for (int row = 0; row < rows; ++row)
    unsorted.AddRow({WideFormatStr(L"Teil %d", {row * kStride % rows}), L"Schraube"});
  T2DStringArray table;
  return BestTime([&] { table.SortTyped({0}, {TCompareType::Natural}); }, [&] { table = unsorted; });
}

}  // namespace

TEST_CASE("sort rows in natural order") {
  Report("sort 100,000 rows in natural order", "10,000 rows", NaturalSortTime(100'000), NaturalSortTime(10'000), 16);
}

TEST_CASE("sort many rows in natural order") {
  Report("sort 1,000,000 rows in natural order", "100,000 rows", NaturalSortTime(1'000'000), NaturalSortTime(100'000),
         16);
}

}  // namespace bv::bench
