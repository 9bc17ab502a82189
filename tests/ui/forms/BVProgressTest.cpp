#include "ui/forms/BVProgress.h"

#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv {
namespace {

using namespace test;

TEST_CASE("the block of the automatic progress is between 1 and 99 percent") {
  const auto progress = CreateScoped<TBVBiAutoProgress>();
  for (const auto& [given, kept] : {std::pair{-3, 1}, {0, 1}, {50, 50}, {100, 99}, {150, 99}}) {
    progress->SetPercentFill(given);
    CHECK(progress->PercentFill() == kept);
  }
}

TEST_CASE("the percentage is rounded to even, within the range, and light once the fill has reached it") {
  struct Case {
    int Min, Scale, Value;
    std::wstring_view Caption;
    TColor Color;
  };
  const Case cases[] = {
      {0, 100, 45, L"45 %", clBtnText},
      {0, 100, 46, L"46 %", clHighlightText},
      {0, 200, 5, L"2 %", clBtnText},
      {0, 200, 7, L"4 %", clBtnText},
      {0, 10, 11, L"100 %", clHighlightText},
      {0, 10, -1, L"0 %", clBtnText},
      {10, 30, 15, L"25 %", clBtnText},
      {10, 10, 10, L"0 %", clBtnText},
      {0, 2'000'000'000, 1'000'000'000, L"50 %", clHighlightText},
  };
  const auto progress = CreateScoped<TBVPercentProgress>();
  TProgressBar& bar = progress->Bar();
  bar.SetUseVisualStyle(false);
  progress->SetShowPercent(true);
  for (const Case& c : cases) {
    bar.SetRange(c.Min, c.Min);
    progress->SetProgressScale(c.Scale);
    progress->SetProgressValue(c.Value);
    CHECK(bar.Caption() == c.Caption);
    CHECK(bar.CaptionColor() == c.Color);
  }
  progress->SetShowPercent(false);
  CHECK(bar.Caption() == L"");
}

TEST_CASE("a new value is painted without a message loop") {
  const auto form = CreateScoped<TForm>();
  auto& progress = CreateChild<TBVPercentProgress>(*form, *form);
  progress.Bar().SetUseVisualStyle(false);
  ShowAndWait(*form);
  progress.SetProgressValue(100);
  CHECK(GetPixel(WindowDC(progress.Bar().Handle()).Get(), 140, 8) == GetSysColor(COLOR_HIGHLIGHT));
}

TEST_CASE("the progress displays leave nothing behind") {
  const auto form = CreateScoped<TForm>();
  ShowAndWait(*form);
  CheckNoLeaks([&] {
    const auto automatic = CreateScoped<TBVBiAutoProgress>();
    const auto percent = CreateScoped<TBVPercentProgress>();
    automatic->SetParent(form.Get());
    automatic->SetEnableAnimation(true);
    percent->SetParent(form.Get());
    percent->SetProgressValue(50);
  });
}

}  // namespace
}  // namespace bv
