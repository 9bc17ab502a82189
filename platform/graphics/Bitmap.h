// A picture of 32-bit pixels that can be drawn on. Copies are deep.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/Graphic.h"

namespace bv {

class TBitmap : public TGraphic {
 public:
  TBitmap() = default;
  // Black. Throws EInvalidGraphic when Windows cannot make a bitmap of that size.
  explicit TBitmap(SIZE size);
  TBitmap(const TBitmap& other);
  TBitmap(TBitmap&& other) noexcept;
  TBitmap& operator=(TBitmap other) noexcept;

  // A bitmap resource; empty when there is none. One of 32 bits whose fourth bytes are in use gives HasAlpha. Throws
  // EInvalidGraphic when it is damaged.
  static TBitmap FromResource(HMODULE module, const wchar_t* name);
  static TBitmap FromResourceBytes(std::string_view resource);

  // What `draw` puts on a canvas of that size, with HasAlpha: what it leaves untouched is transparent. It is called
  // more than once.
  static TBitmap FromDrawing(SIZE size, const std::function<void(TCanvas&)>& draw);

  // Null while empty.
  HBITMAP Handle() const { return bitmap_.Get(); }

  // Row by row from the top; all that has been drawn is in them.
  std::span<RGBQUAD> Pixels();
  std::span<const RGBQUAD> Pixels() const;
  // clNone outside the bitmap.
  TColor Pixel(POINT at) const;
  // The pixels with their own colours and their opacity, whichever kind of transparency the bitmap has.
  std::vector<RGBQUAD> StraightPixels() const;

  // A copy of one part, with the same transparency.
  TBitmap Part(const RECT& part) const;

  // A copy in shades of grey, with the same parts transparent.
  TBitmap Grayed() const;

  std::unique_ptr<TGraphic> Clone() const override;
  SIZE Size() const override { return size_; }
  void StretchDraw(TCanvas& canvas, const RECT& rect) const override;
  // A BMP file.
  void LoadFromStream(TStream& stream) override;

  // The pixels' fourth byte is their opacity, by which their colours have been multiplied.
  bool HasAlpha = false;
  // Without HasAlpha: pixels of TransparentColor, by default that of the bottom left pixel, are not drawn.
  bool Transparent = false;
  std::optional<TColor> TransparentColor;

 private:
  // The colour that is not drawn, if there is one.
  std::optional<COLORREF> ColorKey() const;
  void Swap(TBitmap& other) noexcept;

  UniqueGdi<HBITMAP> bitmap_;
  RGBQUAD* pixels_ = nullptr;
  SIZE size_{};
};

// A canvas on a bitmap, which can be drawn elsewhere only once this is gone.
class BitmapCanvas : private UniqueDC, private Selection, public TCanvas {
 public:
  explicit BitmapCanvas(TBitmap& bitmap);
};

}  // namespace bv
