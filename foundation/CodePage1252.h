// Code page 1252, whatever the system's ANSI code page is. The five bytes that it leaves undefined stand for the
// control characters of the same value; a character that it lacks becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace bv {

char WideCharToCp1252(wchar_t unit);
wchar_t Cp1252ToWideChar(char byte);

// One byte for each UTF-16 unit, and the reverse.
std::string WideToAnsiCp1252(std::wstring_view text);
std::wstring AnsiToWideCp1252(std::string_view text);

}  // namespace bv
