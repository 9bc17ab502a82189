// Device-independent bitmaps as they lie in BMP and icon files: a header, a colour table and rows of pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Win32.h"

namespace bv {

// The header of a bitmap in the form that Windows' functions take, whichever version the file had.
class DibHeader {
 public:
  // Reads the header and the colour table at the start of `bytes`. Throws EInvalidGraphic when they are not sound.
  explicit DibHeader(std::string_view bytes);

  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&info_); }
  SIZE Size() const { return size_; }
  int BitsPerPixel() const { return info_.Header.biBitCount; }
  bool RunLengthEncoded() const;
  // The bytes that the header and the colour table take in the file.
  std::size_t Length() const { return length_; }
  std::uint64_t PixelLength() const { return info_.Header.biSizeImage; }

 private:
  static constexpr int kMaxColors = 256;

  struct {
    BITMAPINFOHEADER Header;
    RGBQUAD Colors[kMaxColors];  // or the three bit masks
  } info_{};
  SIZE size_{};
  std::size_t length_ = 0;
};

// The bytes of one row, which is filled up to a multiple of 32 bits.
constexpr std::uint32_t DibRowLength(int width, int bits_per_pixel) { return (width * bits_per_pixel + 31) / 32 * 4; }

// The header of a bitmap of 32-bit pixels whose first row is the top one.
constexpr BITMAPINFO TopDownDibInfo(SIZE size) {
  return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = size.cx,
                        .biHeight = -size.cy,
                        .biPlanes = 1,
                        .biBitCount = 32}};
}

}  // namespace bv
