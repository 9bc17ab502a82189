#include <functional>

#include "bench/Bench.h"
#include "foundation/2DStringArray.h"

namespace bv::bench {
namespace {

// A run takes a few hundredths of a second, in which a busy spell of the machine would fall on one side only: the
// rows take turns with their references.
constexpr int kTurns = 5;

constexpr int kRows = 100'000;
constexpr int kColsOfRowGrowth = 2;
constexpr int kCols = 300;
constexpr int kRowsOfColGrowth = 10'000;

// A table that each run, timed or not, grows from the same start.
class Growth {
 public:
  Growth(int rows, int cols) : rows_(rows), cols_(cols) {}

  Timed Timing(std::function<void(T2DStringArray&)> grow) {
    return {[this, grow] { grow(table_); }, [this] { Start(); }};
  }

 private:
  void Start() {
    table_ = T2DStringArray();
    table_.SetColCount(cols_);
    table_.SetRowCount(rows_);
  }

  int rows_;
  int cols_;
  T2DStringArray table_;
};

}  // namespace

TEST_CASE("grow a table one row at a time") {
  Growth growth(0, kColsOfRowGrowth);
  const Timed steps = growth.Timing([](T2DStringArray& table) {
    while (table.RowCount() < kRows) table.SetRowCount(table.RowCount() + 1);
  });
  const Timed once = growth.Timing([](T2DStringArray& table) { table.SetRowCount(kRows); });
  const auto [stepwise, at_once] = BestTimesInTurns(kTurns, steps, once);
  Report("grow a table one row at a time to 100,000 rows", "one SetRowCount to 100,000 rows", stepwise, at_once, 3);
}

TEST_CASE("grow a table one column at a time") {
  Growth growth(kRowsOfColGrowth, 0);
  const Timed steps = growth.Timing([](T2DStringArray& table) {
    while (table.ColCount() < kCols) table.SetColCount(table.ColCount() + 1);
  });
  const Timed once = growth.Timing([](T2DStringArray& table) { table.SetColCount(kCols); });
  const auto [stepwise, at_once] = BestTimesInTurns(kTurns, steps, once);
  Report("grow 10,000 rows one column at a time to 300 columns", "one SetColCount to 300 columns", stepwise, at_once,
         8);
}

}  // namespace bv::bench
