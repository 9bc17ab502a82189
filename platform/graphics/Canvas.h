// Drawing on a device context. Apart from the font, an operation is given all it draws with, and system colours are
// resolved as they are drawn.
#pragma once

#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"

namespace bv {

class TCanvas : NonCopyable {
 public:
  // Borrows `dc` and leaves it as it was found. Text is drawn without a background.
  explicit TCanvas(HDC dc);

  HDC Handle() const { return dc_; }

  // The font, and with it the colour, of the text operations.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  void SetTextColor(TColor color);

  SIZE TextExtent(std::wstring_view text) const;
  // `flags` are those of DrawTextW. Returns the height of the text.
  int DrawString(std::wstring_view text, const RECT& rect, UINT flags);
  // The size that DrawString needs, given `width` to wrap in.
  SIZE MeasureString(std::wstring_view text, int width, UINT flags) const;

  void Fill(const RECT& rect, TColor color);
  // A line of one pixel along the inside of `rect`; the second form lights the left and top edges differently.
  void Frame(const RECT& rect, TColor color);
  void Frame(const RECT& rect, TColor top_left, TColor bottom_right);
  // Leaves out the end point.
  void Line(POINT from, POINT to, TColor color);
  void FocusRect(const RECT& rect);

 private:
  // Whoever has the handle may have selected another font, or restored an earlier one.
  void ApplyFont() const;

  HDC dc_;
  TFont font_;  // outlives its selection
  SavedDC saved_;
};

// A canvas for measuring text as it would be drawn on the screen.
class MeasuringCanvas : private UniqueDC, public TCanvas {
 public:
  explicit MeasuringCanvas(const TFont& font);
};

}  // namespace bv
