// Snippets of the simple HTML that labels and hints render. Tags are matched with case.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/windowing/Control.h"

namespace bv {

// Whether the text begins with "<html>" and has a "</html>" somewhere.
bool IsHtmlText(std::wstring_view text);

// The text between "<html>" and "</html>" when `wrap`, otherwise as it is.
std::wstring WrapHtml(std::wstring_view text, bool wrap);

// An HTML text without any "<html>" and "</html>"; any other text as it is.
std::wstring StripHtmlTags(std::wstring_view text);

// Plain text as HTML, each UTF-16 unit on its own. A CR LF within the text becomes "<br>" with `line_breaks`, else a
// non-breaking space with `non_breaking_spaces`; every other CR and LF is dropped.
std::wstring HtmlEncode(std::wstring_view text, bool non_breaking_spaces, bool line_breaks);

// An HTML text as one paragraph, centred unless `align` is alLeft or alRight; any other text as it is.
std::wstring HtmlAlign(std::wstring_view text, TAlign align);

// An HTML text in that colour; any other text as it is.
std::wstring HtmlColor(std::wstring_view text, TColor color);

}  // namespace bv
