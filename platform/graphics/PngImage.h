// A PNG picture. It keeps the colour type of its file, with 8 bits for each sample.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace bv {

// How every PNG file begins.
inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// The numbers are those of the file format.
enum class PngColorType : std::uint8_t { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, RgbAlpha = 6 };

class TPngImage : public TGraphic {
 public:
  TPngImage() = default;
  // Of the type RgbAlpha when the bitmap has any kind of transparency, else Rgb.
  explicit TPngImage(const TBitmap& bitmap);

  // A grey or RGB file that names a transparent colour is given the corresponding type with alpha.
  PngColorType ColorType() const { return color_type_; }

  // Empty unless the type is Palette.
  const std::vector<RGBTRIPLE>& Palette() const { return palette_; }
  // Each entry keeps its opacity. Throws EInvalidOperation when the number of entries differs.
  void SetPalette(std::vector<RGBTRIPLE> palette);

  // The colours of one row, 0 being the top one, to be changed before the picture is next used. Their opacity is
  // kept apart. Throws EInvalidOperation for the type Palette and EListError for a row that does not exist.
  std::span<RGBTRIPLE> Scanline(int row);

  // The pixels as they are drawn; valid until the picture is changed.
  const TBitmap& Bitmap() const;

  std::unique_ptr<TGraphic> Clone() const override;
  SIZE Size() const override { return size_; }
  void StretchDraw(TCanvas& canvas, const RECT& rect) const override;
  void LoadFromStream(TStream& stream) override;
  // The very bytes that were loaded, unless the picture has been changed. Throws EInvalidGraphic while empty.
  void SaveToStream(TStream& stream) const;

 private:
  void Decode();
  std::string Encode() const;
  void Changed();

  SIZE size_{};
  PngColorType color_type_ = PngColorType::Rgb;
  std::vector<RGBTRIPLE> palette_;
  std::vector<std::uint8_t> indexes_;  // for each pixel, with a palette
  std::vector<RGBTRIPLE> colors_;      // for each pixel, without a palette
  std::vector<std::uint8_t> opacity_;  // for each palette entry or else each pixel; empty when all are opaque
  std::string file_;
  mutable std::shared_ptr<const TBitmap> bitmap_;
};

}  // namespace bv
