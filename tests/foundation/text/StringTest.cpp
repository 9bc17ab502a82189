/*
 * Checks small text helpers: recognising Booleans, numbers and dates, converting hexadecimal
 * digits and Base64, cutting, replacing and joining texts, and code page 1252. Most tests pin
 * pairs of input and result, with a stress on empty, short, overlong and malformed input. The code
 * page test instead compares its results with those of Windows for every UTF-16 unit.
 */
#include "foundation/FastMemoryStream.h"
#include "foundation/_4string.h"
#include "tests/support/Test.h"

namespace bv::test {

using namespace std::literals;

TEST_CASE("texts are recognised as Booleans and numbers") {
  for (const auto text : {L"true", L"Ja", L"X", L"1", L"wahr"}) CHECK(WideStrToBool(text));
  for (const auto text : {L"0", L"false", L"Nein", L"", L"\x131"}) CHECK_FALSE(WideStrToBool(text));
  // A lone minus passes here, but IsIntegerStr below refuses it.
  CHECK(IsDigitsText(L"-"));
  CHECK(IsIntegerStr(L"-2147483648"));
  // 2147483648 is one above the largest 32-bit integer, while the lowest one above is still
  // accepted.
  for (const auto text : {L"", L"-", L"+1", L"1-", L"$1", L"2147483648"}) CHECK_FALSE(IsIntegerStr(text));
  CHECK(IsFullDateNumber(L"20240115"));
  for (const auto text : {L"20240100", L"2024011", L"2024011x"}) CHECK_FALSE(IsFullDateNumber(text));
  CHECK(PercentText(2, 3) == L"66%");
  // Percentages are cut, not rounded, and 0.29 * 100 in floating point falls just below 29, so
  // that way would give 28%.
  CHECK(PercentText(29, 100) == L"29%");
  // A total of zero counts as one here instead of causing a division by zero.
  CHECK(PercentText(5, 0) == L"500%");
  // The product with 100 does not fit in 32 bits.
  CHECK(PercentText(INT32_MAX, INT32_MAX) == L"100%");
}

TEST_CASE("bad hexadecimal digits give zero bytes in a text but an error in a stream") {
  CHECK(BytesToHex("\0\xAB"sv) == "00AB");
  CHECK(HexToInt("$fF") == 255);
  // The pair "4G" becomes a zero byte and the pairs around it survive, but an odd number of digits
  // gives nothing at all.
  CHECK(HexToBytes("414G6a") == "A\0j"sv);
  CHECK(HexToBytes("414").empty());

  TFastMemoryStream stream;
  stream.Write("....");
  // Writing starts at the front and leaves the rest in place: 41 and 42 replace two dots, and the
  // odd last digit is dropped.
  HexToStream("41424", stream);
  CHECK(StreamToHex(stream) == "41422E2E");
  CHECK(Thrown<EConvertError>([&] { HexToStream("434G44", stream); }) == L"'$4G' ist kein gültiger Integerwert");
  // The byte 43 was written before "4G" failed, and it stays; "B" is left from the call before.
  CHECK(stream.Bytes() == "CB..");
}

TEST_CASE("pieces are cut out of texts") {
  CHECK(WideTextBefore(L"a=b=c", L'=') == L"a");
  CHECK(WideTextBefore(L"abc", L'=').empty());
  CHECK(WideTextAfter(L"a=b=c", L'=') == L"b=c");
  // Without the separator the text after it is the whole text, while the text before it is empty.
  CHECK(WideTextAfter(L"abc", L'=') == L"abc");
  CHECK(LeftPart(L"abc", -1).empty());
  CHECK(RightPart(L"abc", 4) == L"abc");
  CHECK(ShortenMiddle(L"ab cdef", 7) == L"ab cdef");
  CHECK(ShortenMiddle(L"ab cdefg", 7) == L"ab ...... efg");
  // The limit decides whether a text is shortened, not how long the result is: the dots come on
  // top of the kept characters.
  CHECK(ShortenMiddle(std::wstring(700, L'x'), 600).size() == 608);
  // Positions count from 1, and 0 means not found, also for an empty search text.
  CHECK(WideLastPos(L"aa", L"baaa") == 3);
  CHECK(WideLastPos(L"", L"a") == 0);
}

TEST_CASE("removing searches again while replacing goes on") {
  // Removing "ab" from "aabbc" leaves "abc", where a new "ab" has formed and goes too. The
  // replacement below makes one pass and keeps such a match.
  CHECK(WideRemoveAll(L"aabbc", L"ab") == L"c");
  CHECK(WideRemoveAll(L"ababa", L"aba") == L"ba");
  CHECK(WideRemoveAll(L"abc", L"") == L"abc");
  CHECK(AnsiReplaceAll("\x81"
                       "aabb\x80",
                       "ab", "") ==
        "\x81"
        "ab\x80");
}

TEST_CASE("TAB-separated fields are joined and split") {
  CHECK(JoinWithTab4(L"", L"b", L"", L"") == L"\tb\t\t");
  // Found tells a TAB with nothing behind it from no TAB at all.
  CHECK(SplitAtTab(L"a\t").Found);
  CHECK_FALSE(SplitAtTab(L"a").Found);
  using Fields = std::array<std::wstring, 4>;
  // The fourth field takes the whole rest, further TABs included; fields that are missing get a
  // fixed text, as the next check shows.
  CHECK(SplitAtTab4(L"a\t\tc\td\te") == Fields{L"a", L"", L"c", L"d\te"});
  CHECK(SplitAtTab4(L"a\tb") == Fields{L"a", L"b", L"Invalid String", L"Invalid String"});
}

TEST_CASE("GUID texts are 32 hexadecimal digits and differ") {
  const std::wstring guid = NewGuidText();
  CHECK(guid.size() == 32);
  CHECK(guid.find_first_not_of(L"0123456789ABCDEF") == guid.npos);
  CHECK(guid != NewGuidText());
}

TEST_CASE("dates are read from digits") {
  CHECK(DateFromText("20240115") == 45306);
  CHECK(DateFromText("2024-01/15") == 45306);
  // One text is a digit short and the other names 29 February in a year without one; both fail
  // when the date is encoded. Letters fail earlier, with the message for integers.
  for (const auto text : {"2024011", "20230229"}) {
    CHECK(Thrown<EConvertError>([&] { DateFromText(text); }) == L"Ungültiges Argument für Codierung des Datums");
  }
  CHECK(Thrown<EConvertError>([] { DateFromText("2024ab15"); }) == L"'ab' ist kein gültiger Integerwert");
}

TEST_CASE("code page 1252 agrees with Windows, without look-alikes") {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  std::wstring units(256, L'\0');
  // The explicit length matters, since the first byte is a NUL.
  REQUIRE(MultiByteToWideChar(1252, 0, bytes.data(), 256, units.data(), 256) == 256);
  CHECK(AnsiToWideCp1252(bytes) == units);
  CHECK(WideToAnsiCp1252(units) == bytes);
  // The Euro sign holds the byte 80, so the unit 80 has no byte of its own. The unit 100 is an A
  // with a macron, which must not turn into a plain A.
  CHECK(WideToAnsiCp1252(L"\x80\x100я") == "???");
  CHECK(OemToAnsiStr("\x84") == "\xE4");

  // Every unit, against Windows' own conversion, which without look-alikes gives "?" for what it lacks.
  std::wstring every_unit(WCHAR_MAX + 1, L'\0');
  for (std::size_t unit = 0; unit < every_unit.size(); ++unit) every_unit[unit] = static_cast<wchar_t>(unit);
  std::string windows_bytes(every_unit.size(), '\0');
  // The equal length means one byte for each unit, so both results can be compared index by index.
  REQUIRE(WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, every_unit.data(), static_cast<int>(every_unit.size()),
                              windows_bytes.data(), static_cast<int>(windows_bytes.size()), "?",
                              nullptr) == static_cast<int>(every_unit.size()));
  const std::string ours = WideToAnsiCp1252(every_unit);
  int differing = 0;
  for (std::size_t unit = 0; unit < every_unit.size(); ++unit) differing += ours[unit] != windows_bytes[unit];
  CHECK(differing == 0);
}

TEST_CASE("Base64 pads its last group") {
  // The last case yields the digits "+" and "/", and its bytes above 7F would go wrong if they
  // were sign-extended.
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"\xFB\xFF\xBF\xFF", "+/+//w=="}}) {
    CHECK(Base64Encode(bytes) == text);
  }
}

}  // namespace bv::test
