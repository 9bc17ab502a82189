// The sizes of texts, and of lines with pictures, in the font that a device context has.
#pragma once

#include <string_view>

#include "ui/controls/MixedText.h"

namespace bv {

SIZE CanvasTextExtent(const TCanvas& canvas, std::wstring_view text);

// Of lines that end in CR LF. A final line end adds no line; an empty text is 0 by 0.
SIZE MultiLineTextExtent(const TCanvas& canvas, std::wstring_view text);

// With room for the overhang of an italic font.
SIZE TextExtentWithOverhang(HDC dc, std::wstring_view text);

// The height of one blank.
int BlankHeight(HDC dc);

// Of the first `count` elements. A `char_width` other than 0 is taken for each character in place of its own.
int LineWidth(HDC dc, const TMixedStringGraphic& line, int count, long double char_width);
int LineWidth(HDC dc, MixedElements elements, long double char_width);
int LineHeight(HDC dc, const TMixedStringGraphic& line, int count);

}  // namespace bv
