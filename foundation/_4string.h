// Everyday text functions. Texts compare by code unit, with case. A view that is returned points into the argument.
// The conversions to and from code page 1252 and UTF-8 come with this header.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/CodePage1252.h"
#include "foundation/UnicodeHelper.h"
#include "platform/core/DateTime.h"

namespace bv {

class TFastMemoryStream;
class TStream;

// Booleans and numbers

// "1" or "0".
std::wstring BoolToWideStr(bool value);
constexpr bool IntToBool(int value) { return value != 0; }
// Whether the text begins with 1, J, T, W, X or Y, in either case.
bool WideStrToBool(std::wstring_view text);
// Not empty, and only digits after an optional "-".
bool IsDigitsText(std::wstring_view text);
// IsDigitsText, and a number that fits 32 signed bits.
bool IsIntegerStr(std::wstring_view text);
// An integer of 8 characters that does not end in "00".
bool IsFullDateNumber(std::wstring_view text);
// "66%" for 2 of 3. A total below 1 counts as 1.
std::wstring PercentText(int part, int total);

// Hexadecimal digits are written in upper case and read in either.

std::string BytesToHex(std::string_view bytes);
// The leading "$" is optional; 0 when the text is no number.
int HexToInt(std::string_view text);
// A bad pair of digits gives the byte 0, an odd length an empty result.
std::string HexToBytes(std::string_view text);
// Overwrites the stream from its start, ignoring a last single digit. Throws EConvertError at a bad pair.
void HexToStream(std::string_view text, TFastMemoryStream& stream);
// The whole stream, wherever its position is.
std::string StreamToHex(TStream& stream);

// Pieces of texts

// Before the first `mark`; empty when there is none.
std::wstring_view WideTextBefore(std::wstring_view text, wchar_t mark);
// After the first `mark`; the whole text when there is none.
std::wstring_view WideTextAfter(std::wstring_view text, wchar_t mark);
// At most `count` characters.
std::wstring_view LeftPart(std::wstring_view text, int count);
std::wstring_view RightPart(std::wstring_view text, int count);
// A text longer than `max` becomes its first and last max / 2 characters, each trimmed, around " ...... ".
std::wstring ShortenMiddle(std::wstring_view text, int max);
inline bool WideStartsWith(std::wstring_view text, std::wstring_view prefix) { return text.starts_with(prefix); }
inline bool WideEndsWith(std::wstring_view text, std::wstring_view suffix) { return text.ends_with(suffix); }
std::wstring_view WideRemovePrefix(std::wstring_view text, std::wstring_view prefix);
// The 1-based position of the last occurrence; 0 when there is none or `sub` is empty.
int WideLastPos(std::wstring_view sub, std::wstring_view text);
bool HasWildcards(std::wstring_view text);
bool HasLowerCaseAscii(std::wstring_view text);

// Replacing and removing. An empty text to look for never occurs.

// Also removes the occurrences that a removal creates.
std::wstring WideRemoveAll(std::wstring_view text, std::wstring_view sub);
std::wstring WideRemoveChar(std::wstring_view text, wchar_t unit);
// From left to right; inserted text is not searched.
std::string AnsiReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text);
std::wstring WideReplaceAll(std::wstring_view text, std::wstring_view old_text, std::wstring_view new_text);

// TAB-separated fields

std::wstring JoinWithTab(std::initializer_list<std::wstring_view> values);
std::wstring JoinWithTab3(std::wstring_view a, std::wstring_view b, std::wstring_view c);
std::wstring JoinWithTab4(std::wstring_view a, std::wstring_view b, std::wstring_view c, std::wstring_view d);

struct TabSplit {
  std::wstring Key;
  std::wstring Value;
  bool Found;
};
// Splits at the first TAB. Without one, Key is the whole text and Value is "Invalid String".
TabSplit SplitAtTab(std::wstring_view text);
// The last field keeps further TABs; missing fields are "Invalid String".
std::array<std::wstring, 4> SplitAtTab4(std::wstring_view text);

// GUIDs and dates

// A new GUID as 32 upper-case hexadecimal digits.
std::wstring NewGuidText();
// The decimal integer in `count` characters from the 1-based `position`. Throws EConvertError.
int IntAt(std::string_view text, int position, int count);
// "YYYYMMDD", or "YYYY-MM-DD" with any two separators. Throws EConvertError.
TDateTime DateFromText(std::string_view text);

// Other conversions

std::string OemToAnsiStr(std::string_view text);
// Copies the text and a NUL, for which `dest` must have room. Returns the length of the text.
int AnsiStrToBuf(char* dest, std::string_view text);
// At most 999 characters of a string resource; empty when it is missing.
std::wstring LoadWideResString(HMODULE module, int id);
std::string Base64Encode(std::string_view bytes);

}  // namespace bv
