/*
 * Checks a progress bar both by what it reports to Windows and by the pixels it paints. BarForm
 * shows a bar whose track is exactly 200 pixels wide, and Span measures the stretch of a colour in
 * it, so that shares of the range become simple pixel counts.
 */
#include "platform/widgets/ProgressBar.h"

#include <commctrl.h>

#include <limits>

#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv {
namespace {

using namespace test;

// A bar with 200 pixels inside its track.
struct BarForm {
  BarForm() {
    // 202 pixels are 200 for the track and one for the frame on each side.
    bar.SetBounds(0, 0, 202, 20);
    ShowAndWait(*form);
  }

  // From the first pixel of that colour in the bar's middle row to the end of the last, counted inside the track.
  std::pair<int, int> Span(TColor color) {
    const TBitmap picture = CaptureClient(bar);
    std::pair span{0, 0};
    for (int x = 0; x < 200; ++x) {
      if (picture.Pixel({x + 1, 10}) != RgbColor(ColorToRGB(color))) continue;
      // A second value of 0 means nothing found yet, since a hit stores at least 1. Pixels 0 to 49
      // give {0, 50}; a colour that does not occur gives {0, 0}.
      span = {span.second == 0 ? x : span.first, x + 1};
    }
    return span;
  }

  LRESULT Reported(UINT message, WPARAM wparam = 0) { return SendMessageW(bar.Handle(), message, wparam, 0); }

  ScopedComponent<TForm> form = CreateScoped<TForm>();
  TProgressBar& bar = CreateChild<TProgressBar>(*form, *form);
};

TEST_CASE_FIXTURE(BarForm, "a progress bar keeps its position in range and tells Windows, whoever paints it") {
  SUBCASE("Windows") {}
  // A caption makes the bar paint itself; the same checks then run for that case.
  SUBCASE("the bar") { bar.SetCaption(L"Kopieren"); }
  bar.SetRange(10, 100'000);
  CHECK(Reported(PBM_GETPOS) == 10);
  bar.SetState(ProgressState::Paused);
  bar.SetPosition(70'000);
  CHECK(Reported(PBM_GETPOS) == 70'000);
  // The position of 70,000 lies above the new range and is pulled back to 50.
  bar.SetRange(10, 50);
  CHECK(bar.Position() == 50);
  CHECK(Reported(PBM_GETPOS) == 50);
  CHECK(Reported(PBM_GETRANGE, TRUE) == 10);
}

TEST_CASE_FIXTURE(BarForm, "without a visual style a progress bar fills its share in the colour of its state") {
  bar.SetUseVisualStyle(false);
  bar.SetPosition(25);
  CHECK(Span(clHighlight) == std::pair{0, 50});

  bar.SetState(ProgressState::Error);
  // The span of this range does not fit into an int. The position of 25 lies practically in its
  // middle, hence 100 of 200 pixels.
  bar.SetRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  CHECK(Span(clRed) == std::pair{0, 100});

  // An empty range has no share to compute and must fill nothing.
  bar.SetRange(5, 5);
  CHECK(Span(clRed) == std::pair{0, 0});
}

TEST_CASE_FIXTURE(BarForm, "a marquee block of a chosen size and colour runs through the bar") {
  bar.SetRange(0, 10);
  bar.SetMarqueeSize(30);
  bar.SetMarqueeColor(clFuchsia);
  bar.SetMarqueeInterval(10);
  bar.SetMarquee(true);
  CHECK(PumpUntil([&] {
    const auto [from, to] = Span(clFuchsia);
    // The size is a percentage of the track, whatever the range: 30 gives 60 pixels. Waiting for a
    // start above 0 proves that the block has moved.
    return from > 0 && to - from == 60;
  }));

  bar.SetMarquee(false);
  CHECK(Span(clFuchsia) == std::pair{0, 0});
}

}  // namespace
}  // namespace bv
