#include "foundation/CodePage1252.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cwchar>
#include <numeric>

namespace bv {
namespace {

// Every byte stands for the unit of its own value, except these 32.
constexpr unsigned kFirstSpecialByte = 0x80;
constexpr std::wstring_view kSpecialUnits =
    L"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    L"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

// Made by the compiler: loading the library has no table to fill.
constexpr std::array<wchar_t, UCHAR_MAX + 1> kUnitOfByte = [] {
  std::array<wchar_t, UCHAR_MAX + 1> units{};
  std::iota(units.begin(), units.end(), L'\0');
  std::ranges::copy(kSpecialUnits, units.begin() + kFirstSpecialByte);
  return units;
}();

}  // namespace

wchar_t Cp1252ToWideChar(char byte) { return kUnitOfByte[static_cast<unsigned char>(byte)]; }

char WideCharToCp1252(wchar_t unit) {
  if (unit <= UCHAR_MAX && kUnitOfByte[unit] == unit) return static_cast<char>(unit);
  const auto special = std::ranges::find(kSpecialUnits, unit);
  return special == kSpecialUnits.end() ? '?'
                                        : static_cast<char>(kFirstSpecialByte + (special - kSpecialUnits.begin()));
}

std::string WideToAnsiCp1252(std::wstring_view text) {
  std::string bytes(text.size(), '\0');
  std::ranges::transform(text, bytes.begin(), WideCharToCp1252);
  return bytes;
}

std::wstring AnsiToWideCp1252(std::string_view text) {
  std::wstring units(text.size(), L'\0');
  std::ranges::transform(text, units.begin(), Cp1252ToWideChar);
  return units;
}

}  // namespace bv
