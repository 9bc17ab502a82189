#include <memory>

#include "bench/Bench.h"
#include "platform/core/Numbers.h"
#include "tests/support/Windows.h"
#include "ui/controls/BVStringGrid.h"

namespace bv::bench {
namespace {

constexpr int kColumns = 4;
// The two forms stand side by side on the screen, so that each paints all of its grid.
constexpr int kFormWidth = 600, kFormHeight = 480, kFormDistance = 640;
constexpr int kPagesPerRun = 20;
// A run takes a few milliseconds, in which the paint waits for the display server; the two grids take turns, so that a
// spell in which the server is slow falls on both.
constexpr int kTurns = 7;

// A form with a grid of `rows` rows, shown at `left`, and scrolled to a third of its rows.
class PagedGrid {
 public:
  PagedGrid(int rows, int left) : form_(CreateScoped<TForm>()), grid_(CreateChild<TBVStringGrid>(*form_, *form_)) {
    form_->SetClientSize({kFormWidth, kFormHeight});
    form_->SetLeft(left);
    form_->SetTop(0);
    grid_.SetAlign(alClient);
    grid_.SetHeaderHeight(22);
    grid_.SetColCount(kColumns);
    grid_.Header().Section(1).SetAutoSize(true);
    grid_.BeginUpdate();
    for (int row = 0; row < rows; ++row) {
      grid_.Items().Add(nullptr, {IntToStr(100'000 + row), L"Schraube", L"M8", L"12"});
    }
    grid_.EndUpdate();
    test::ShowAndWait(*form_);
    grid_.SetTopIndex(rows / 3);
  }

  // Pages down and up, and repaints after each page.
  Timed Timing() {
    return {[this] {
      const auto bar = reinterpret_cast<LPARAM>(grid_.VertScrollBar().Handle());
      for (int page = 0; page < kPagesPerRun; ++page) {
        SendMessageW(grid_.Handle(), WM_VSCROLL, page % 2 == 0 ? SB_PAGEDOWN : SB_PAGEUP, bar);
        grid_.Update();
      }
    }};
  }

 private:
  ScopedComponent<TForm> form_;
  TBVStringGrid& grid_;
};

TEST_CASE("scroll a grid") {
  // The small grid first, so that the large one's memory is the last taken and the first given back: made after it, the
  // small grid left the heap so that growing a table column by column in a later row took half as long again.
  PagedGrid few(100, kFormDistance);
  PagedGrid many(100'000, 0);
  const auto [paging, reference] = BestTimesInTurns(kTurns, many.Timing(), few.Timing());
  Report("scroll a page and repaint in a grid of 100,000 rows", "100 rows", paging, reference, 1.5);
}

}  // namespace
}  // namespace bv::bench
