// Fits a block of lines with pictures, turned by any angle, into a rectangle. Nothing is drawn.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls/MixedText.h"
#include "ui/controls/MixedTextGeometry.h"

namespace bv {

struct MixedTextFormat {
  std::string FontName;
  long double FontHeight = 0;
  TFontStyles FontStyle;
  int Angle = 0;
  long double CharWidth = 0;  // see LineWidth
  bool Wrap = false;
  long double LineSpacing = 1;  // in heights of a blank
  BlockAlignment Horizontal = BlockAlignment::Start;
  BlockAlignment Vertical = BlockAlignment::Start;
};

// The corners of the block, not turned and with its top left one at the origin.
Quad MeasureQuad(HDC dc, const TMixedStringGraphicList& lines, long double char_width, long double line_spacing);

// Replaces `lines` by the wrapped lines and returns the block's corners. At right angles the lines are wrapped to the
// side of `rect` along which they run; at others they are narrowed for as long as that brings the corners no further
// out of it.
Quad LayoutMixedText(TMixedStringGraphicList& lines, HDC dc, const RECT& rect, const MixedTextFormat& format);

// `text` with CR LF where WrapLines breaks it. A "#" is an ordinary character here.
std::wstring WrapTextToWidth(std::wstring_view text, const TFont& font, int width);

}  // namespace bv
