// Arithmetic on single pixels, whose fourth byte is their opacity.
#pragma once

#include <algorithm>

#include "platform/core/Win32.h"

namespace bv {

inline constexpr BYTE kOpaque = 255;

constexpr COLORREF ColorOf(RGBQUAD pixel) { return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue); }

constexpr BYTE Luminance(RGBQUAD pixel) {
  return static_cast<BYTE>((30 * pixel.rgbRed + 59 * pixel.rgbGreen + 11 * pixel.rgbBlue + 50) / 100);
}

// The colour multiplied by the opacity, as Windows blends it.
constexpr RGBQUAD Premultiplied(RGBQUAD pixel) {
  const auto scale = [&](int value) { return static_cast<BYTE>((value * pixel.rgbReserved + kOpaque / 2) / kOpaque); };
  return {scale(pixel.rgbBlue), scale(pixel.rgbGreen), scale(pixel.rgbRed), pixel.rgbReserved};
}

// The reverse of Premultiplied.
constexpr RGBQUAD Straightened(RGBQUAD pixel) {
  const int opacity = pixel.rgbReserved;
  if (opacity == 0) return {};
  const auto scale = [&](int value) {
    return static_cast<BYTE>(std::min<int>((value * kOpaque + opacity / 2) / opacity, kOpaque));
  };
  return {scale(pixel.rgbBlue), scale(pixel.rgbGreen), scale(pixel.rgbRed), pixel.rgbReserved};
}

}  // namespace bv
