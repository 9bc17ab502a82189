/*
 * Measures text and mixed lines in the font currently selected, so results hold only for that
 * font. Line widths combine the measured characters with the pictures' own sizes, and line heights
 * start from that of a blank.
 */
#include "ui/controls/MixedTextMeasure.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace bv {
namespace {

// Italics lean out of their cell by this part of their height.
constexpr int kOverhangDivisor = 6;

bool HasItalicFont(HDC dc) {
  LOGFONTA font{};
  return GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font) && font.lfItalic;
}

}  // namespace

SIZE CanvasTextExtent(const TCanvas& canvas, std::wstring_view text) { return canvas.TextExtent(text); }

SIZE MultiLineTextExtent(const TCanvas& canvas, std::wstring_view text) {
  SIZE size{};
  while (!text.empty()) {
    const std::wstring_view line = text.substr(0, text.find(L'\r'));
    // The last line may have no line end, so the step is limited to what is left.
    text.remove_prefix(std::min(line.size() + kLineBreak.size(), text.size()));
    // Windows gives an empty text no height, but draws an empty line with one.
    const SIZE extent = line.empty() ? SIZE{0, CanvasTextExtent(canvas, L" ").cy} : CanvasTextExtent(canvas, line);
    size = {std::max(size.cx, extent.cx), size.cy + extent.cy};
  }
  return size;
}

SIZE TextExtentWithOverhang(HDC dc, std::wstring_view text) {
  SIZE size{};
  if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  // At a height of 24 an italic font adds 4 pixels, and it adds at least 1 even to an empty text.
  if (HasItalicFont(dc)) size.cx += std::max<int>(1, size.cy / kOverhangDivisor);
  return size;
}

int BlankHeight(HDC dc) { return TextExtentWithOverhang(dc, L" ").cy; }

int LineWidth(HDC dc, const TMixedStringGraphic& line, int count, long double char_width) {
  return LineWidth(dc, line.Range(0, count), char_width);
}

int LineWidth(HDC dc, MixedElements elements, long double char_width) {
  const std::wstring text = PlainTextOf(elements);
  // The characters are measured as one string, so the overhang is added once for the line. A fixed
  // width gets no overhang and loses its fraction: 5 characters of 6.5 give 32.
  int width = char_width != 0 ? static_cast<int>(text.size() * char_width) : TextExtentWithOverhang(dc, text).cx;
  for (const TMixedStringGraphicElement& element : elements) width += element.GetSize().cx;
  return width;
}

int LineHeight(HDC dc, const TMixedStringGraphic& line, int count) {
  // Starting from a blank gives an empty line its height too; only a taller picture raises it.
  int height = BlankHeight(dc);
  for (const TMixedStringGraphicElement& element : line.Range(0, count)) {
    height = std::max<int>(height, element.GetSize().cy);
  }
  return height;
}

}  // namespace bv
