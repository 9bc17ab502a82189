#include "platform/html/HtmlTag.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/html/HtmlEntities.h"

namespace bv {
namespace {

constexpr std::pair<std::wstring_view, HtmlElement> kElements[] = {
    {L"b", HtmlElement::Bold},       {L"i", HtmlElement::Italic},    {L"u", HtmlElement::Underline},
    {L"br", HtmlElement::Break},     {L"p", HtmlElement::Paragraph}, {L"font", HtmlElement::Font},
    {L"a", HtmlElement::Anchor},     {L"img", HtmlElement::Image},   {L"html", HtmlElement::Skipped},
    {L"body", HtmlElement::Skipped},
};

constexpr std::wstring_view kBlanks = L" \t\r\n";
constexpr std::wstring_view kBlanksAndSlash = L" \t\r\n/";
constexpr std::wstring_view kNameEnds = L" \t\r\n/<>=";
constexpr std::wstring_view kValueEnds = L" \t\r\n<>";

template <class Table>
auto FindByName(const Table& table, std::wstring_view name) {
  return std::ranges::find_if(table, [name](const auto& entry) { return SameText(entry.first, name); });
}

// These take something off the start of `text`.

std::wstring_view Take(std::wstring_view& text, std::size_t count) {
  const std::wstring_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

bool TakePrefix(std::wstring_view& text, std::wstring_view prefix) {
  return text.starts_with(prefix) && !Take(text, prefix.size()).empty();
}

std::wstring_view TakeValue(std::wstring_view& text) {
  Take(text, text.find_first_not_of(kBlanks));
  if (!TakePrefix(text, L"=")) return {};
  Take(text, text.find_first_not_of(kBlanks));
  if (!text.starts_with(L'"') && !text.starts_with(L'\'')) return Take(text, text.find_first_of(kValueEnds));
  const std::wstring_view quote = Take(text, 1);
  const std::wstring_view value = Take(text, text.find(quote));
  TakePrefix(text, quote);
  return value;
}

}  // namespace

bool HtmlTag::HasAttribute(std::wstring_view name) const { return FindByName(Attributes, name) != Attributes.end(); }

std::wstring HtmlTag::Attribute(std::wstring_view name) const {
  const auto found = FindByName(Attributes, name);
  return found == Attributes.end() ? L"" : DecodeHtmlEntities(found->second);
}

std::optional<HtmlTag> ReadHtmlTag(std::wstring_view text) {
  if (text.starts_with(kHtmlCommentStart)) {
    constexpr std::wstring_view kEnd = L"-->";
    const std::size_t end = text.find(kEnd);
    return end == text.npos ? std::nullopt : std::optional(HtmlTag{.Length = end + kEnd.size()});
  }

  std::wstring_view rest = text.substr(1);
  HtmlTag tag{.Closes = TakePrefix(rest, L"/")};
  const auto* element = FindByName(kElements, Take(rest, rest.find_first_of(kNameEnds)));
  if (element == std::end(kElements)) return std::nullopt;
  tag.Element = element->second;

  for (;;) {
    Take(rest, rest.find_first_not_of(kBlanksAndSlash));
    if (TakePrefix(rest, L">")) break;
    const std::wstring_view name = Take(rest, rest.find_first_of(kNameEnds));
    if (name.empty()) return std::nullopt;
    tag.Attributes.emplace_back(name, TakeValue(rest));
  }
  tag.Length = text.size() - rest.size();
  return tag;
}

}  // namespace bv
