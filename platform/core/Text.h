// Code page conversion, case and white space. Nothing here follows the C locale, which belongs to the host.
#pragma once

#include <string>
#include <string_view>

namespace bv {

inline constexpr std::wstring_view kLineBreak = L"\r\n";

// Through the system's ANSI code page; a character that it lacks becomes its replacement character.
std::string WideToAnsi(std::wstring_view text);
std::wstring AnsiToWide(std::string_view text);

// Wide text by the Unicode case mapping, 8-bit text by that of the ANSI code page. The length never changes.
std::wstring UpperCase(std::wstring_view text);
std::string UpperCase(std::string_view text);
std::wstring LowerCase(std::wstring_view text);

// Compares the upper-cased texts unit by unit, without allocating: -1, 0 or 1.
int CompareText(std::wstring_view a, std::wstring_view b);
bool SameText(std::wstring_view a, std::wstring_view b);
bool SameText(std::string_view a, std::string_view b);

// The part of `text` without the characters up to U+0020 at its ends.
std::wstring_view Trim(std::wstring_view text);
std::wstring_view TrimRight(std::wstring_view text);
std::string_view Trim(std::string_view text);

constexpr bool IsDigit(wchar_t unit) { return unit >= L'0' && unit <= L'9'; }

// Takes the digits 0-9 at the start of `text` off it and returns them.
std::wstring_view TakeDigits(std::wstring_view& text);

// Takes `unit` off the start of `text`; returns false when the text does not start with it.
bool TakeChar(std::wstring_view& text, wchar_t unit);

// The text at a NUL-terminated pointer that may be null.
inline std::wstring_view TextAt(const wchar_t* text) { return text ? text : L""; }
inline std::string_view TextAt(const char* text) { return text ? text : ""; }

// The text in a buffer that foreign code filled: up to its first NUL, or all of it when it has none.
template <class Char>
std::basic_string_view<Char> TextWithin(const Char* buffer, std::size_t capacity) {
  const std::basic_string_view<Char> all(buffer, capacity);
  return all.substr(0, all.find(Char{}));
}

// A pointer to hand on: null for an empty text.
template <class Char>
const Char* PointerOrNull(const std::basic_string<Char>& text) {
  return text.empty() ? nullptr : text.c_str();
}

// Joins texts and views with one allocation.
std::wstring Concat(std::initializer_list<std::wstring_view> parts);

}  // namespace bv
