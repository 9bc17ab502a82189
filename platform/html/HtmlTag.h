// One tag of HTML text, with its attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bv {

enum class HtmlElement : std::uint8_t { Skipped, Bold, Italic, Underline, Break, Paragraph, Font, Anchor, Image };

// Points into the text that it was read from.
struct HtmlTag {
  // Names are compared in any case.
  bool HasAttribute(std::wstring_view name) const;
  // With its character references replaced; empty when the tag has none of that name.
  std::wstring Attribute(std::wstring_view name) const;

  HtmlElement Element = HtmlElement::Skipped;
  bool Closes = false;
  std::size_t Length = 0;
  std::vector<std::pair<std::wstring_view, std::wstring_view>> Attributes;
};

// A comment begins with this and ends at the first "-->" from its "<" on, so that "<!-->" is a whole one.
inline constexpr std::wstring_view kHtmlCommentStart = L"<!--";

// The tag or comment at the "<" with which `text` begins. Nothing for an unknown element or a tag that does not end.
std::optional<HtmlTag> ReadHtmlTag(std::wstring_view text);

}  // namespace bv
