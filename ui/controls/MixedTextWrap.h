// Breaks lines with pictures so that each is narrower than a width. See LineWidth for `char_width`.
#pragma once

#include "ui/controls/MixedText.h"

namespace bv {

struct WrappedLines {
  TMixedStringGraphicList Lines;
  // False when narrowing is of no more use: an element had to take a line for itself because no second one fitted.
  bool Ok = true;
};

// The blank, ",", ":" and ";".
bool IsBreakChar(wchar_t unit);

// Breaks after the last break character that fits; a blank there is dropped, and so is one that would begin the next
// line. A word that is too wide is cut. An element that is too wide, as all are for a width of 0, gets its own line.
WrappedLines WrapLine(HDC dc, const TMixedStringGraphic& line, long double char_width, int width);

// Empty lines stay; blank ones that come of wrapping a line are dropped, unless they are its last. Also not Ok when
// there was nothing to wrap.
WrappedLines WrapLines(HDC dc, const TMixedStringGraphicList& lines, long double char_width, int width);

}  // namespace bv
