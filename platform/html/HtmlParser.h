// Reads the small HTML of labels, hints and cells: the tags b, i, u, br, p (align), font (color, size, face), a (href)
// and img (src, width, height), and character references. The tags html and body and comments are skipped; whatever
// else looks like mark-up is text. No input fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Font.h"

namespace bv {

enum class TextFormat : std::uint8_t {
  Html,                // any run of blanks, tabs and line ends is one blank
  HtmlWithLineBreaks,  // mark-up counts, and so do blanks and line ends as they stand
  Plain,               // there is no mark-up
};

enum class HtmlAlignment : std::uint8_t { Left, Center, Right };

// The step on HTML's scale of font sizes that the surrounding font stands for.
inline constexpr int kNormalHtmlFontSize = 3;
inline constexpr int kLargestHtmlFontSize = 7;

// How a piece of text differs from the surrounding font.
struct HtmlStyle {
  TFontStyles FontStyle;
  int FontSize = kNormalHtmlFontSize;
  std::wstring FontName;
  std::optional<TColor> Color;
  std::optional<std::wstring> Link;
  HtmlAlignment Alignment = HtmlAlignment::Left;

  bool operator==(const HtmlStyle&) const = default;
};

struct HtmlImage {
  std::wstring Name;
  std::optional<int> Width;
  std::optional<int> Height;
};

// A piece of text in one style, in which a line feed ends a line; or a picture, whose text is one placeholder.
struct HtmlRun {
  std::wstring Text;
  HtmlStyle Style;
  std::optional<HtmlImage> Image;
};

std::vector<HtmlRun> ParseHtml(std::wstring_view text, TextFormat format);

// What a reader would read aloud: no pictures, ordinary blanks, and CR LF between the lines.
std::wstring PlainTextOf(const std::vector<HtmlRun>& runs);

}  // namespace bv
