// The part of _4System.h that deals with fonts and pictures.
#include <algorithm>
#include <span>

#include "foundation/_4System.h"
#include "platform/core/Callback.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PngImage.h"

namespace bv {
namespace {

// In the order of UiFontKind.
constexpr LOGFONTW NONCLIENTMETRICSW::*kUiFonts[] = {
    &NONCLIENTMETRICSW::lfCaptionFont, &NONCLIENTMETRICSW::lfSmCaptionFont, &NONCLIENTMETRICSW::lfMenuFont,
    &NONCLIENTMETRICSW::lfStatusFont, &NONCLIENTMETRICSW::lfMessageFont};

int CALLBACK AddFontFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD font_type, LPARAM families) {
  return IgnoreErrors([&] {
    reinterpret_cast<std::vector<FontFamily>*>(families)->push_back({font->lfFaceName, static_cast<int>(font_type)});
  });
}

void FadeToGray(std::span<RGBTRIPLE> colors, int amount) {
  constexpr int kFull = 255;
  const auto share = [](std::int64_t value, int in_256ths) { return RoundHalfEven(value * in_256ths / 256.0L); };
  for (RGBTRIPLE& color : colors) {
    const auto gray = RoundHalfEven((30 * color.rgbtRed + 59 * color.rgbtGreen + 11 * color.rgbtBlue) / 100.0L);
    const auto gray_share = share(gray, amount + 1);
    for (BYTE* channel : {&color.rgbtRed, &color.rgbtGreen, &color.rgbtBlue}) {
      // Both shares of white can be rounded up.
      *channel = static_cast<BYTE>(std::min<std::int64_t>(share(*channel, kFull - amount) + gray_share, kFull));
    }
  }
}

}  // namespace

void GetSystemUIFont(UiFontKind kind, TFont& font) {
  const auto index = static_cast<std::size_t>(kind);
  NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
  if (index >= std::size(kUiFonts) || !SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return;
  }
  TFont system_font(metrics.*kUiFonts[index]);
  system_font.SetColor(font.Color());
  font = system_font;
}

std::wstring GetSystemUIFontName(UiFontKind kind) {
  TFont font;
  GetSystemUIFont(kind, font);
  return font.Name();
}

std::vector<FontFamily> ListFontNames() {
  std::vector<FontFamily> families;
  EnumFontFamiliesW(WindowDC().Get(), nullptr, AddFontFamily, reinterpret_cast<LPARAM>(&families));
  return families;
}

void MakePngGray(TPngImage& picture, int amount) {
  switch (picture.ColorType()) {
    case PngColorType::Gray:
    case PngColorType::GrayAlpha: break;
    case PngColorType::Palette: {
      std::vector<RGBTRIPLE> palette = picture.Palette();
      FadeToGray(palette, amount);
      picture.SetPalette(std::move(palette));
      break;
    }
    default:
      for (int row = 0; row < picture.Size().cy; ++row) FadeToGray(picture.Scanline(row), amount);
  }
}

}  // namespace bv
