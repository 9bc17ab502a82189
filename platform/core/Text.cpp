#include "platform/core/Text.h"

#include <algorithm>

#include "platform/core/Win32.h"

namespace bv {
namespace {

constexpr unsigned kFirstNonAscii = 0x80;

// A byte or unit as a number that is never negative.
template <class Char>
unsigned Code(Char unit) {
  return static_cast<std::make_unsigned_t<Char>>(unit);
}

template <class Char>
Char UpperAscii(Char unit) {
  return unit >= 'a' && unit <= 'z' ? static_cast<Char>(unit - 'a' + 'A') : unit;
}

wchar_t Upper(wchar_t unit) {
  if (unit < kFirstNonAscii) return UpperAscii(unit);
  wchar_t upper = unit;
  CharUpperBuffW(&upper, 1);
  return upper;
}

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) {
  return std::ranges::all_of(text, [](Char unit) { return Code(unit) < kFirstNonAscii; });
}

template <class Char>
std::basic_string_view<Char> WithoutTrailingBlanks(std::basic_string_view<Char> text) {
  while (!text.empty() && Code(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

template <class Char>
std::basic_string_view<Char> WithoutOuterBlanks(std::basic_string_view<Char> text) {
  while (!text.empty() && Code(text.front()) <= ' ') text.remove_prefix(1);
  return WithoutTrailingBlanks(text);
}

}  // namespace

std::string WideToAnsi(std::wstring_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  const auto convert = [text](char* bytes, int size) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes, size, nullptr, nullptr);
  };
  std::string result(convert(nullptr, 0), '\0');
  convert(result.data(), static_cast<int>(result.size()));
  return result;
}

std::wstring AnsiToWide(std::string_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  // No code page gives more units than bytes.
  std::wstring result(text.size(), L'\0');
  const int size = static_cast<int>(text.size());
  result.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, result.data(), size));
  return result;
}

std::wstring UpperCase(std::wstring_view text) {
  std::wstring result(text);
  for (wchar_t& unit : result) unit = Upper(unit);
  return result;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  if (IsAscii(text)) {
    for (char& byte : result) byte = UpperAscii(byte);
  } else {
    CharUpperBuffA(result.data(), result.size());
  }
  return result;
}

std::wstring LowerCase(std::wstring_view text) {
  std::wstring result(text);
  CharLowerBuffW(result.data(), result.size());
  return result;
}

int CompareText(std::wstring_view a, std::wstring_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const wchar_t upper_a = Upper(a[i]);
    const wchar_t upper_b = Upper(b[i]);
    if (upper_a != upper_b) return upper_a < upper_b ? -1 : 1;
  }
  return (a.size() > common) - (b.size() > common);
}

bool SameText(std::wstring_view a, std::wstring_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // From here on a byte may be half of a character, so the code page has to decide.
    if ((Code(a[i]) | Code(b[i])) >= kFirstNonAscii) return UpperCase(a.substr(i)) == UpperCase(b.substr(i));
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

std::wstring_view Trim(std::wstring_view text) { return WithoutOuterBlanks(text); }
std::wstring_view TrimRight(std::wstring_view text) { return WithoutTrailingBlanks(text); }
std::string_view Trim(std::string_view text) { return WithoutOuterBlanks(text); }

std::wstring_view TakeDigits(std::wstring_view& text) {
  const std::wstring_view digits(text.begin(), std::ranges::find_if_not(text, IsDigit));
  text.remove_prefix(digits.size());
  return digits;
}

bool TakeChar(std::wstring_view& text, wchar_t unit) {
  if (!text.starts_with(unit)) return false;
  text.remove_prefix(1);
  return true;
}

std::wstring Concat(std::initializer_list<std::wstring_view> parts) {
  std::size_t size = 0;
  for (const std::wstring_view part : parts) size += part.size();
  std::wstring result;
  result.reserve(size);
  for (const std::wstring_view part : parts) result += part;
  return result;
}

}  // namespace bv
