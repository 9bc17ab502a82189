// A JPEG picture.
#pragma once

#include "platform/graphics/Bitmap.h"

namespace bv {

class TJpegImage : public TGraphic {
 public:
  TJpegImage() = default;
  // Transparent parts become white.
  explicit TJpegImage(const TBitmap& bitmap);

  std::unique_ptr<TGraphic> Clone() const override;
  SIZE Size() const override { return bitmap_.Size(); }
  void StretchDraw(TCanvas& canvas, const RECT& rect) const override { bitmap_.StretchDraw(canvas, rect); }
  void LoadFromStream(TStream& stream) override;
  // Throws EInvalidGraphic while empty.
  void SaveToStream(TStream& stream) const;

  // Of SaveToStream, 1 to 100.
  int CompressionQuality = 90;

 private:
  TBitmap bitmap_;
};

}  // namespace bv
