#include "config/files/BVKValues.h"

#include <algorithm>
#include <optional>

#include "config/store/KivConfigStore.h"
#include "foundation/_4StringLists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

// By type code.
constexpr std::wstring_view kTypeLetters = L"sibl";

constexpr wchar_t kItemLetter = L's';
constexpr wchar_t kItemSeparator = L'|';
constexpr wchar_t kEscape = L'#';
constexpr std::size_t kEscapeDigits = 4;

// The character of the escape that `text` begins with, if it does.
std::optional<int> EscapedCharacter(std::wstring_view text) {
  if (text.size() <= kEscapeDigits || text.front() != kEscape) return std::nullopt;
  return TryStrToInt(Concat({L"$", text.substr(1, kEscapeDigits)}));
}

std::wstring Unescape(std::wstring_view text) {
  std::wstring item;
  item.reserve(text.size());
  while (!text.empty()) {
    const std::optional<int> escaped = EscapedCharacter(text);
    item += static_cast<wchar_t>(escaped.value_or(text.front()));
    text.remove_prefix(escaped ? 1 + kEscapeDigits : 1);
  }
  return item;
}

}  // namespace

std::wstring EncodeValue(ValueType type, std::wstring_view value) {
  CheckValueType(type);
  return Concat({kTypeLetters.substr(static_cast<std::size_t>(type), 1), value});
}

RawData DecodeValue(std::wstring_view text) {
  if (text.empty()) return {};
  const std::size_t code = kTypeLetters.find(text.front());
  const bool typed = code != kTypeLetters.npos;
  return {typed, typed ? static_cast<ValueType>(code) : ValueType::String, std::wstring(text.substr(1))};
}

std::wstring EncodeList(const TWideStringList& list) {
  std::wstring value;
  for (const std::wstring& item : list) {
    if (!value.empty()) value += kItemSeparator;
    value += kItemLetter;
    for (const wchar_t unit : item) {
      if (unit == kItemSeparator || unit == kEscape) {
        value += kEscape + IntToHex(unit, kEscapeDigits);
      } else {
        value += unit;
      }
    }
  }
  return value;
}

TWideStringList DecodeList(std::wstring_view value) {
  // No item follows a final separator. An item without its letter is empty, as is one made of the letter alone.
  TWideStringList items;
  SplitText(items, value, std::wstring_view(&kItemSeparator, 1));
  TWideStringList list;
  for (const std::wstring_view item : items) list.Add(Unescape(item.substr(std::min<std::size_t>(item.size(), 1))));
  return list;
}

}  // namespace bv
