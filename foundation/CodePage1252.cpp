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

constinit std::array<char, WCHAR_MAX + 1> byte_of_unit{};
constinit std::array<wchar_t, UCHAR_MAX + 1> unit_of_byte{};

}  // namespace

void BuildCodePageTables() {
  std::iota(unit_of_byte.begin(), unit_of_byte.end(), L'\0');
  std::ranges::copy(kSpecialUnits, unit_of_byte.begin() + kFirstSpecialByte);
  byte_of_unit.fill('?');
  for (std::size_t byte = 0; byte < unit_of_byte.size(); ++byte)
    byte_of_unit[unit_of_byte[byte]] = static_cast<char>(byte);
}

wchar_t Cp1252ToWideChar(char byte) { return unit_of_byte[static_cast<unsigned char>(byte)]; }

char WideCharToCp1252(wchar_t unit) { return byte_of_unit[unit]; }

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
