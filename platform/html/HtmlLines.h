// Measures parsed HTML and breaks it into lines.
#pragma once

#include <vector>

#include "platform/html/HtmlLayout.h"

namespace bv {

// `base` as `style` changes it, apart from the colour.
TFont StyledFont(const TFont& base, const HtmlStyle& style);

// The items of all lines. A line that is not left-aligned begins with an item of empty text, which has no width yet.
std::vector<HtmlItem> BreakIntoLines(const std::vector<HtmlRun>& runs, const TFont& font, const HtmlOptions& options);

}  // namespace bv
