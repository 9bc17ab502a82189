/*
 * Exercises colour conversion, fonts, drawing, bitmaps and icons against real GDI objects. Drawing
 * is judged by reading single pixels back from a bitmap, and ownership by changing one object and
 * then looking at its copies. The picture samples and the teal background come from Samples.h.
 */
#include "platform/graphics/Canvas.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Pixel.h"
#include "tests/platform/graphics/Samples.h"

namespace bv::test {
namespace {

TEST_CASE("colours are written and read by name or number") {
  const std::pair<std::wstring_view, std::uint32_t> cases[] = {{L"clNavy", 0x800000},      {L"clSkyBlue", 0xF0CAA6},
                                                               {L"clBtnFace", 0x8000000F}, {L"clMenuBar", 0x8000001E},
                                                               {L"$00123456", 0x123456},   {L"$8000001F", 0x8000001F}};
  for (const auto& [text, value] : cases) {
    CHECK(ColorToString(static_cast<TColor>(value)) == text);
    // Names are written in mixed case but read in any case, so the upper-cased text must give the
    // same colour.
    CHECK(TryStringToColor(UpperCase(text)) == static_cast<TColor>(value));
  }
  CHECK_FALSE(TryStringToColor(L"clPlaid"));
  CHECK(ColorToRGB(clHighlight) == GetSysColor(COLOR_HIGHLIGHT));
  // Halves are cut off, not rounded: green lies at 25.5 and gives 25, blue at 127.5 and gives 127.
  CHECK(BlendColors(RgbColor(10, 21, 255), RgbColor(20, 30, 0), 128) == RgbColor(15, 25, 127));
}

TEST_CASE("copies of a font share its handle, which outlives the notice of a change") {
  TFont font;
  // The temporary copy creates the handle and dies at the end of this line. The handle must live
  // on through `font`, which shares it.
  const HFONT first = TFont(font).Handle();
  CHECK(font.Handle() == first);

  int changes = 0;
  font.OnChange = [&] {
    ++changes;
    // A listener may still have the old handle selected somewhere, so it must be a live font until
    // the notice has returned.
    CHECK(GetObjectType(first) == OBJ_FONT);
  };
  // Three setters give two notices, because setting the size the font already has is no change.
  // The colour is reported but keeps the handle, as an HFONT holds no colour.
  font.SetSize(8);
  font.SetColor(clRed);
  CHECK(font.Handle() == first);
  font.SetSize(12);
  CHECK(changes == 2);
  font.OnChange = nullptr;

  font.SetStyle({fsBold, fsStrikeOut});
  font.ScaleBy(2, 1);
  LOGFONTW description{};
  GetObjectW(font.Handle(), sizeof description, &description);
  TFont read(description);
  CHECK(read.Height() == -16);
  CHECK(read.Style() == TFontStyles{fsBold, fsStrikeOut});
  read.ScaleBy(3, 2);
  CHECK(read.Size() == 18);
}

TEST_CASE("a canvas draws what it is given and leaves its device context as it was") {
  TBitmap bitmap({40, 20});
  BitmapCanvas outer(bitmap);
  const HGDIOBJ font_before = GetCurrentObject(outer.Handle(), OBJ_FONT);
  {
    TCanvas canvas(outer.Handle());
    canvas.Fill({0, 0, 40, 20}, clBtnFace);
    // clNone paints nothing, so the button face from the line before must still show at (2, 2).
    canvas.Fill({0, 0, 40, 20}, clNone);
    canvas.Frame({0, 0, 5, 5}, clWhite, clGray);
    // The end point is left out: x = 2 turns blue, x = 3 keeps the face colour.
    canvas.Line({0, 10}, {3, 10}, clBlue);
    canvas.SetTextColor(clRed);
    canvas.DrawString(L"HH", {10, 0, 40, 20}, 0);
    CHECK(canvas.MeasureString(L"HH HH", 1, DT_WORDBREAK).cy == 2 * canvas.TextExtent(L"HH").cy);
  }
  const TColor face = RgbColor(GetSysColor(COLOR_BTNFACE));
  const std::pair<POINT, TColor> expected[] = {{{0, 0}, clWhite}, {{4, 0}, clGray},  {{0, 4}, clGray},
                                               {{2, 2}, face},    {{2, 10}, clBlue}, {{3, 10}, face}};
  for (const auto& [at, color] : expected) CHECK(bitmap.Pixel(at) == color);
  CHECK(std::ranges::count(bitmap.Pixels(), RGB(255, 0, 0), ColorOf) > 0);
  CHECK(GetCurrentObject(outer.Handle(), OBJ_FONT) == font_before);
}

TEST_CASE("a bitmap's copies, parts and greyed form are its own") {
  auto bitmap = Load<TBitmap>(Sample(L"solid.bmp"));
  const TBitmap copy = bitmap;
  // The rectangle reaches past the 32 pixels of the sample. Pixel (24, 1) of the part would be
  // (39, 16) of the source, which does not exist, and reads black.
  const TBitmap part = bitmap.Part({15, 15, 40, 17});
  bitmap.Transparent = true;
  const TBitmap gray = Drawn(bitmap.Grayed());
  // Painting over the source last shows that neither the copy nor the part shares its pixels.
  BitmapCanvas(bitmap).Fill({0, 0, 32, 32}, clOlive);

  CHECK(copy.Pixel({0, 0}) == clRed);
  CHECK(part.Pixel({0, 0}) == clRed);
  CHECK(part.Pixel({1, 1}) == clWhite);
  CHECK(part.Pixel({24, 1}) == clBlack);
  CHECK(gray.Pixel({31, 0}) == RgbColor(150, 150, 150));
  CHECK(gray.Pixel({0, 31}) == kBackground);
}

TEST_CASE("Windows' own icons come in the size asked for") {
  CHECK(TIcon::FromResource(nullptr, IDI_WARNING).Width() == GetSystemMetrics(SM_CXICON));
  CHECK(TIcon::FromResource(nullptr, IDI_WARNING, 16).Size() == SIZE{16, 16});
  CHECK(TIcon::FromResource(ThisModule(), L"MISSING").Empty());
}

}  // namespace
}  // namespace bv::test
