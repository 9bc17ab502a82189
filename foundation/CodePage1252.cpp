#include "foundation/CodePage1252.h"

#include <algorithm>

namespace bv {
namespace {

// Every byte stands for the unit of its own value, except these 32.
constexpr unsigned kFirstSpecialByte = 0x80;
constexpr std::wstring_view kSpecialUnits =
    L"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    L"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

}  // namespace

wchar_t Cp1252ToWideChar(char byte) {
  const unsigned code = static_cast<unsigned char>(byte);
  const unsigned special = code - kFirstSpecialByte;
  return special < kSpecialUnits.size() ? kSpecialUnits[special] : static_cast<wchar_t>(code);
}

char WideCharToCp1252(wchar_t unit) {
  const auto low_byte = static_cast<char>(unit);
  if (Cp1252ToWideChar(low_byte) == unit) return low_byte;
  const std::size_t special = kSpecialUnits.find(unit);
  return special == kSpecialUnits.npos ? '?' : static_cast<char>(kFirstSpecialByte + special);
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
