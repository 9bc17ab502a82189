// Turns the bytes of a configuration file into an element tree.
#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

#include "config/files/BVKNodeElement.h"

namespace bv {

struct ParsedBVK {
  // Null when the bytes cannot be read.
  TBVKNodeElementPtr Root;
  // Then the reason, with its line and column: one line of English.
  std::wstring Error;
};

// White space between elements, comments, processing instructions and CDATA sections are left out, and the line ends
// of a text become CR LF. The line end before an element's first child, which the writer puts there, is no part of the
// text when no text follows the children. Nothing outside the bytes is ever fetched, and in a text a reference to a
// declared entity stands for nothing. A file with a long or nested entity, or that nests deeper than kMaxElementDepth,
// is refused. The bytes are read where they are; the tree's tags and texts are kept in `memory`.
ParsedBVK ParseBVK(std::string_view bytes, std::pmr::memory_resource& memory);

// Whether the parser takes `name` as the name of an element or an attribute.
bool IsXmlName(std::wstring_view name);

}  // namespace bv
