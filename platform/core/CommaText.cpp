#include "platform/core/CommaText.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr wchar_t kQuote = L'"';
constexpr wchar_t kComma = L',';

bool IsBlank(wchar_t unit) { return unit <= L' '; }
bool EndsBareItem(wchar_t unit) { return IsBlank(unit) || unit == kComma; }

// These consume the start of `text`.

template <class Predicate>
std::wstring_view TakeUntil(std::wstring_view& text, Predicate is_end) {
  const auto taken = text.substr(0, std::ranges::find_if(text, is_end) - text.begin());
  text.remove_prefix(taken.size());
  return taken;
}

void SkipBlanks(std::wstring_view& text) {
  TakeUntil(text, [](wchar_t unit) { return !IsBlank(unit); });
}

std::wstring TakeItem(std::wstring_view& text) {
  if (!TakeChar(text, kQuote)) return std::wstring(TakeUntil(text, EndsBareItem));
  std::wstring item;
  for (;;) {
    item += TakeUntil(text, [](wchar_t unit) { return unit == kQuote; });
    TakeChar(text, kQuote);
    if (!TakeChar(text, kQuote)) return item;
    item += kQuote;
  }
}

std::wstring Quoted(std::wstring_view item) {
  std::wstring result(1, kQuote);
  for (const wchar_t unit : item) result.append(unit == kQuote ? 2 : 1, unit);
  return result + kQuote;
}

}  // namespace

std::wstring ToCommaText(const TWideStringList& list) {
  if (list.Count() == 1 && list[0].empty()) return Quoted(L"");
  std::wstring text;
  for (int i = 0; i < list.Count(); ++i) {
    if (i > 0) text += kComma;
    const bool bare = std::ranges::none_of(list[i], [](wchar_t unit) { return EndsBareItem(unit) || unit == kQuote; });
    text += bare ? list[i] : Quoted(list[i]);
  }
  return text;
}

TWideStringList FromCommaText(std::wstring_view text) {
  TWideStringList list;
  SkipBlanks(text);
  for (bool after_comma = false; after_comma || !text.empty();) {
    list.Add(TakeItem(text));
    SkipBlanks(text);
    after_comma = TakeChar(text, kComma);
    SkipBlanks(text);
  }
  return list;
}

}  // namespace bv
