#include "bench/Bench.h"
#include "platform/core/Numbers.h"
#include "tests/support/Windows.h"
#include "ui/controls/BVStringGrid.h"

namespace bv::bench {
namespace {

constexpr int kColumns = 4;
constexpr int kPagesPerRun = 20;

double TimeToPage(int rows) {
  const auto form = CreateScoped<TForm>();
  form->SetClientSize({640, 480});
  auto& grid = CreateChild<TBVStringGrid>(*form, *form);
  grid.SetAlign(alClient);
  grid.SetHeaderHeight(22);
  grid.SetColCount(kColumns);
  grid.Header().Section(1).SetAutoSize(true);
  grid.BeginUpdate();
  for (int row = 0; row < rows; ++row) grid.Items().Add(nullptr, {IntToStr(100'000 + row), L"Schraube", L"M8", L"12"});
  grid.EndUpdate();
  test::ShowAndWait(*form);
  grid.SetTopIndex(rows / 3);

  const auto bar = reinterpret_cast<LPARAM>(grid.VertScrollBar().Handle());
  return BestTime([&] {
    for (int page = 0; page < kPagesPerRun; ++page) {
      SendMessageW(grid.Handle(), WM_VSCROLL, page % 2 == 0 ? SB_PAGEDOWN : SB_PAGEUP, bar);
      grid.Update();
    }
  });
}

TEST_CASE("scroll a grid") {
  Report("scroll a page and repaint in a grid of 100,000 rows", "100 rows", TimeToPage(100'000), TimeToPage(100), 1.5);
}

}  // namespace
}  // namespace bv::bench
