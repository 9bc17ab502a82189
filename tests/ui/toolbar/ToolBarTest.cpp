#include <algorithm>

#include "platform/styles/VisualStyle.h"
#include "platform/widgets/Edit.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/SystemWindows.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/controls/BVToolBar.h"

namespace bv::test {
namespace {

TColor Rgb(TColor color) { return RgbColor(ColorToRGB(color)); }

TBitmap Filled(SIZE size, TColor color) {
  TBitmap bitmap(size);
  BitmapCanvas(bitmap).Fill(RectAt({}, size), color);
  return bitmap;
}

// The smallest rectangle around the pixels of a colour.
RECT Extent(const TBitmap& picture, TColor color) {
  RECT extent{};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const RECT pixel = RectAt({x, y}, {1, 1});
      if (picture.Pixel({x, y}) == Rgb(color)) UnionRect(&extent, &extent, &pixel);
    }
  }
  return extent;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  const auto color = [](RGBQUAD pixel) { return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue); };
  return std::ranges::equal(a.Pixels(), b.Pixels(), {}, color, color);
}

// A tool bar whose first button has a red glyph of 16 by 16 and a green marker.
struct Bar {
  Bar() {
    edit.SetTop(100);
    button.SetGlyph(Filled({16, 16}, clRed));
    button.ColorHighLight = clLime;
  }

  TBVToolButton& Add(std::wstring_view caption, TToolButtonType type = ebtButton) {
    auto& added = dynamic_cast<TBVToolButton&>(bar.AddButton(type));
    added.SetCaption(caption);
    added.OnClick = [this](TComponent& sender) { clicked += static_cast<TControl&>(sender).Caption(); };
    return added;
  }

  void Show(TBVToolbarStyleType style) {
    bar.SetToolbarStyleType(style);
    ShowAndWait(*form);
    MoveMouse(edit, {5, 5});
  }

  ScopedComponent<TForm> form = CreateScoped<TForm>();
  TBVToolBar& bar = CreateChild<TBVToolBar>(*form, *form);
  TEdit& edit = CreateChild<TEdit>(*form, *form);
  TBVToolButton& button = Add(L"&Katalog");
  std::wstring clicked;
};

}  // namespace

TEST_CASE_FIXTURE(Bar, "the style reaches the buttons that exist when it is set, and the bar fits them") {
  CHECK(bar.ToolbarStyleType() == tstMarker);
  CHECK(button.ButtonStyle() == tstWindows);
  const int plain = button.Height();
  CHECK(TopLeft(button.Bounds()) == POINT{2, 1});
  CHECK(bar.Height() == plain + 2);

  bar.SetAutoSize(false);
  bar.SetToolbarStyleType(tstMarker);
  CHECK(button.Height() == plain + 11);
  CHECK(bar.Height() == plain + 13);
  const TBVToolButton& later = Add(L"Später");
  CHECK(later.ButtonStyle() == tstWindows);
  CHECK(later.Left() == button.Right());

  bar.SetGlyphLayout(blGlyphTop);
  const int marked = button.Height();
  for (const TBVToolbarStyleType style : {tstSmall, tstWindows}) {
    bar.SetToolbarStyleType(style);
    CHECK(button.Height() == marked - 8);
    CHECK(bar.UseXPThemes() == (style == tstWindows));
    CHECK(button.UseXPThemes());
  }
}

TEST_CASE_FIXTURE(Bar, "the marker beside a glyph is a bar of three pixels over a triangle") {
  button.SetDown(true);
  Show(tstMarker);
  const int width = button.Width();
  const int height = button.Height();
  const int middle = width / 2;
  for (const bool enabled : {true, false}) {
    CAPTURE(enabled);
    button.SetEnabled(enabled);
    const TBitmap picture = CaptureClient(button);
    const TColor marker = Rgb(enabled ? clLime : clGrayText);
    CHECK(picture.Pixel({0, 0}) == Rgb(clBtnShadow));
    CHECK(picture.Pixel({1, 1}) == MixColors(clBtnShadow, clWindow));
    CHECK(picture.Pixel({width - 2, 2}) == Rgb(clWindow));
    CHECK(picture.Pixel({2, height - 11}) == Rgb(clWindow));
    for (const int y : {height - 10, height - 8}) CHECK(picture.Pixel({1, y}) == marker);
    CHECK(picture.Pixel({1, height - 7}) == Rgb(clBtnShadow));
    for (int row = 0; row < 5; ++row) {
      const int y = height - 7 + row;
      CHECK(picture.Pixel({middle - 6 + row, y}) == Rgb(clBtnShadow));
      CHECK(picture.Pixel({middle - 5 + row, y}) == marker);
      CHECK(picture.Pixel({middle + 4 - row, y}) == marker);
      CHECK(picture.Pixel({middle + 5 - row, y}) == Rgb(clBtnShadow));
    }
    if (enabled) CHECK(Extent(picture, clRed) == RectAt({5, (height - 25) / 2 + 1}, {16, 16}));
  }
  CHECK(MixColors(RgbColor(1, 255, 10), RgbColor(2, 0, 20)) == RgbColor(1, 127, 15));
}

TEST_CASE_FIXTURE(Bar, "the marker below a glyph is a band behind the caption") {
  button.SetCaption(L"\u2588\u2588\u2588");
  button.Font().SetName(L"Segoe UI");
  button.ColorHighLightText = clBlue;
  button.SetDown(true);
  bar.SetGlyphLayout(blGlyphTop);
  Show(tstMarker);
  const int text = MeasuringCanvas(button.Font()).TextExtent(L"K").cy;
  const int band_top = button.Height() - 7 - text - 1;

  const TBitmap picture = CaptureClient(button);
  CHECK(Extent(picture, clLime) == RECT{1, band_top, button.Width() - 1, button.Height() - 2});
  CHECK(picture.Pixel({2, band_top - 1}) == Rgb(clBtnShadow));
  CHECK(Extent(picture, clBlue).top >= band_top);
  CHECK(Extent(picture, clRed) ==
        RectAt({(button.Width() - 16) / 2 + 1, (button.Height() - 22 - text) / 2 + 1}, {16, 16}));

  button.SetEnabled(false);
  const TBitmap disabled = CaptureClient(button);
  CHECK(disabled.Pixel({2, band_top}) == Rgb(clGrayText));
  CHECK(disabled.Pixel({button.Width() / 2, band_top + text / 2}) == Rgb(clBtnFace));
}

TEST_CASE_FIXTURE(Bar, "a pressed button draws its marker in its own colours, not in the bar's") {
  bar.ColorHighLight = clFuchsia;
  bar.ColorHighLightText = clYellow;
  button.SetCaption(L"\u2588\u2588\u2588");
  button.ColorHighLightText = clBlue;
  button.SetDown(true);
  TBVToolButton& later = Add(L"\u2588\u2588\u2588");
  later.SetDown(true);
  Show(tstMarker);
  const auto shows = [](const TBitmap& picture, TColor color) { return Extent(picture, color) != RECT{}; };
  for (const TButtonLayout layout : {blGlyphLeft, blGlyphTop}) {
    CAPTURE(layout);
    bar.SetGlyphLayout(layout);
    const TBitmap own = CaptureClient(button);
    const TBitmap standard = CaptureClient(later);
    CHECK(shows(own, clLime));
    CHECK(shows(standard, clHighlight));
    if (layout == blGlyphTop) CHECK(shows(own, clBlue));
    for (const TBitmap* picture : {&own, &standard}) {
      CHECK_FALSE(shows(*picture, clFuchsia));
      CHECK_FALSE(shows(*picture, clYellow));
    }
  }
}

TEST_CASE_FIXTURE(Bar, "a marker button is flat on the gradient until the mouse comes, and a divider is one line") {
  TBVToolButton& divider = Add(L"", ebtDivider);
  Show(tstMarker);
  const TBitmap background = CaptureClient(bar);
  CHECK(background.Pixel({200, bar.Height() - 1}) == Rgb(clBtnFace));
  CHECK(background.Pixel({200, 0}) == Rgb(clWindow));
  CHECK(CaptureClient(button).Pixel({0, 20}) == background.Pixel({200, 21}));
  CHECK(Extent(CaptureClient(divider), clBtnShadow) == RECT{4, 2, 5, divider.Height() - 2});

  MoveMouse(button, {5, 5});
  REQUIRE(PumpUntil([&] { return button.IsHot(); }));
  const TBitmap hot = CaptureClient(button);
  CHECK(hot.Pixel({0, 20}) == Rgb(clBtnShadow));
  CHECK(Extent(hot, clLime) == RECT{});
}

TEST_CASE_FIXTURE(Bar,
                  "the glyph comes from the list, the PNG or the bitmap, and is grey or a second frame when disabled") {
  Show(tstMarker);
  // Enabled and disabled.
  const auto colors = [&] {
    const auto color = [&](bool enabled) {
      button.SetEnabled(enabled);
      return CaptureClient(button).Pixel({12, (button.Height() - 9) / 2});
    };
    return std::pair{color(true), color(false)};
  };
  const auto gray = [](int level) { return RgbColor(level, level, level); };
  CHECK(colors() == std::pair{clRed, gray(77)});

  TBitmap frames = Filled({32, 16}, clRed);
  BitmapCanvas(frames).Fill({16, 0, 32, 16}, clAqua);
  button.SetGlyph(frames, 2);
  button.SetPngGlyph(TPngImage(Filled({16, 16}, clBlue)));
  CHECK(colors() == std::pair{clRed, clAqua});
  button.SetUsePng(true);
  button.SetImageIndex(0);
  CHECK(colors() == std::pair{clBlue, gray(28)});

  auto& images = Create<TImageList>(*form);
  images.Add(Filled({16, 16}, clLime));
  bar.SetImages(&images);
  CHECK(colors() == std::pair{clLime, gray(150)});
}

TEST_CASE_FIXTURE(Bar, "an applied style draws the buttons of the other styles") {
  button.SetCaption(L"");
  button.SetGlyph({});
  button.SetDown(true);
  Add(L"Höhe");
  Show(tstSmall);
  const TBitmap background = CaptureClient(bar).Part(RectAt({200, button.Top()}, RectSize(button.Bounds())));
  const VisualStyle style(SystemStyleFile(), kDesignPixelsPerInch);
  ApplyStyle(&style);
  const ScopeExit remove([] { ApplyStyle(nullptr); });
  TBitmap expected = background;
  {
    BitmapCanvas canvas(expected);
    REQUIRE(DrawStyledPart(canvas, StyledPart::ToolButton, {.Checked = true}, button.ClientRect()));
  }
  button.Invalidate();
  CHECK(SamePixels(CaptureClient(button), expected));
  CHECK(!SamePixels(background, expected));
}

TEST_CASE_FIXTURE(Bar, "clicks, mnemonics and screen readers press a button, and the focus stays") {
  TBVToolButton& separator = Add(L"never", ebtSeparator);
  Show(tstWindows);
  ClickOn(button);
  PressKey('K', {ShiftKey::Alt});
  SendMessageW(button.Handle(), BM_CLICK, 0, 0);
  CHECK(clicked == L"&Katalog&Katalog&Katalog");
  CHECK(edit.Focused());

  clicked.clear();
  ClickOn(separator);
  SendMessageW(button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageW(button.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(0, 200));
  button.SetEnabled(false);
  ClickOn(button);
  CHECK(clicked == L"");

  CHECK(WindowText(button.Handle()) == L"&Katalog");
  for (const bool down : {true, false}) {
    button.SetDown(down);
    CHECK(SendMessageW(button.Handle(), BM_GETCHECK, 0, 0) == (down ? BST_CHECKED : BST_UNCHECKED));
  }
}

TEST_CASE_FIXTURE(Bar, "the buttons without room are in the overflow menu") {
  Add(L"", ebtDivider);
  Add(L"&Bestellungen").SetDown(true);
  Add(L"", ebtSeparator);
  Add(L"").Hint = L"&Suchen|Sucht im Katalog";
  Add(L"Verborgen").SetVisible(false);
  Show(tstMarker);
  CHECK(!bar.OverflowButton().Visible());

  form->SetClientWidth(button.Right() + 50);
  REQUIRE(bar.OverflowButton().Visible());
  for (int round = 0; round < 2; ++round) {
    const WhenShown user(kMenuClass, [&](HWND) {
      TWideStringList captions;
      for (const TMenuItem* item : bar.OverflowMenu().Items().Items()) captions.Add(item->Caption());
      CHECK(captions == TWideStringList{L"&Bestellungen", L"-", L"&Suchen"});
      CHECK(bar.OverflowMenu().Items().Items()[0]->Checked());
      QueueKeys({'B'});
    });
    ClickOn(bar.OverflowButton());
  }
  CHECK(clicked == L"&Bestellungen&Bestellungen");

  form->SetClientWidth(400);
  CHECK(!bar.OverflowButton().Visible());
  CHECK(bar.Buttons()[4]->Right() < 400);
}

TEST_CASE("a tool bar leaks nothing") {
  CheckNoLeaks([] {
    Bar bar;
    bar.Add(L"Grau").SetPngGlyph(TPngImage(bar.button.Glyph()));
    bar.button.SetButtonStyle(tstMarker);
    TBitmap target({100, 100});
    for (TToolButton* button : bar.bar.Buttons()) {
      button->SetUsePng(true);
      button->SetEnabled(false);
      SendMessageW(button->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(BitmapCanvas(target).Handle()), 0);
    }
  });
}

}  // namespace bv::test
