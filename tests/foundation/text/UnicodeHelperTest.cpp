/*
 * Checks wide-text helpers: formatting, comparing and replacing, UTF-8 conversion, sized buffers,
 * drawing and registry access. Formatting is tried with fitting, unfitting and damaged formats,
 * where a refusal has to be an exception. The drawing test works on a bitmap in memory, while the
 * registry test writes a real key under the current user and removes it at the end.
 */
#include <algorithm>

#include "foundation/UnicodeHelper.h"

#include "platform/core/Numbers.h"
#include "platform/core/Scope.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {

using namespace std::literals;

TEST_CASE("formats fill in integers and texts") {
  CHECK(WideFormatStr(L"%d %% of %S", {45, L"all"s}) == L"45 % of all");
  // The precision sets the least number of digits and the width pads afterwards, so -7 with %6.3d
  // becomes -007 behind two spaces.
  CHECK(WideFormatStr(L"[%5d][%-5d][%6.3d][%8.8d]", {42, 42, -7, 9}) == L"[   42][42   ][  -007][00000009]");
  // An int of -1 is shown as 32 bits, while 64-bit arguments keep their full range.
  CHECK(WideFormatStr(L"%u %x %.4X %d %u", {-1, -1, 255, INT64_MIN, UINT64_MAX}) ==
        L"4294967295 FFFFFFFF 00FF -9223372036854775808 18446744073709551615");
  // An index also moves the position for what follows: after %0: the plain %s takes argument 1.
  CHECK(WideFormatStr(L"%1:s %0:-3s|%s", {L"a", L"b"}) == L"b a  |b");
  // Each star takes an argument ahead of the text: width 4, then precision 2, which cuts "abc" to
  // "ab".
  CHECK(WideFormatStr(L"[%*.*s]", {4, 2, L"abc"}) == L"[  ab]");
}

TEST_CASE("formats fill in floating-point numbers with the user's separators") {
  // Goes unit by unit because the user's separators may be "." and "," exchanged; replacing one
  // after the other would change the first result again.
  const auto local = [](std::wstring_view text) {
    std::wstring result;
    for (const wchar_t unit : text) {
      result += unit == L'.'   ? UserLocaleText(LOCALE_SDECIMAL)
                : unit == L',' ? UserLocaleText(LOCALE_STHOUSAND)
                               : std::wstring{unit};
    }
    return result;
  };
  // Halves round away from zero, so 2.5 gives 3, and a value that rounds to zero loses its minus.
  CHECK(WideFormatStr(L"%f %.0f %.1f %f %f %f", {0.125, 2.5, 9.96, -0.001, 0.005L, 0.0}) ==
        local(L"0.13 3 10.0 0.00 0.01 0.00"));
  CHECK(WideFormatStr(L"%n %.0n", {-1234567.891, -123.0}) == local(L"-1,234,567.89 -123"));
  // With %e and %g the precision counts all significant digits, not the decimals.
  CHECK(WideFormatStr(L"%.3e %g %.2g", {0.001255L, 1.5, 1234.0}) == local(L"1.26E-003 1.5 1.2E3"));
}

TEST_CASE("a format that does not fit its arguments is refused") {
  // The arguments are one integer and one text. The formats ask for the wrong type, for too many
  // arguments or an index past the end, stop too early, use an unknown letter, or give a width or
  // precision that is too large.
  for (const std::wstring_view format :
       {L"%s", L"%f", L"%d%d", L"%d%s%s", L"%2:d", L"%", L"%5", L"%q", L"%1:*d", L"%99999999999d", L"%.5000d"}) {
    CAPTURE(format);
    CHECK_THROWS_AS(WideFormatStr(format, {1, L"a"}), EConvertError);
  }
  // Here the star supplies the index itself, and -1 is no valid one.
  CHECK_THROWS_AS(WideFormatStr(L"%*:d", {-1}), EConvertError);
}

TEST_CASE("damaged formats give a text or an exception") {
  // Undamaged, this format fits the arguments: the star takes the 5 as its width, and the indexed
  // parts go back to 1234.5 and 1.
  FeedDamaged(L"%-8.3d %% %*s %3:10.2n %0:x %3:e %3:g", [](std::wstring_view format) {
    WideFormatStr(format, {1, 5, L"a", 1234.5});
  });
}

TEST_CASE("comparing and replacing heed case only when asked to") {
  // The result is only a sign, not the difference in length.
  CHECK(WideCompareOrdinal(L"ab", L"abcde") == -1);
  CHECK(WideCompareOrdinal(L"\xFFFF", L"a") == 1);
  CHECK(WideReplaceStr(L"aAa", L"a", L"b", {rfReplaceAll, rfIgnoreCase}) == L"bbb");
  // Inserted text is not searched again, or this replacement would never end.
  CHECK(WideReplaceStr(L"aAa", L"a", L"aa", {rfReplaceAll}) == L"aaAaa");
  CHECK(WideReplaceStr(L"xÄä", L"ä", L"-", {rfIgnoreCase}) == L"x-ä");
  CHECK(WideReplaceStr(L"a", L"", L"b", {rfReplaceAll}) == L"a");
}

TEST_CASE("UTF-8 encodes each UTF-16 unit on its own") {
  // The pair D83D DE00 becomes two groups of three bytes, ED A0 BD and ED B8 80, instead of the
  // single group of four that standard UTF-8 uses.
  const std::pair<std::wstring_view, std::string_view> cases[] = {
      {L"\0\x7F\x80\x7FF\x800\xFFFF"sv, "\0\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"sv},
      {L"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"}};
  for (const auto& [text, bytes] : cases) {
    CHECK(WideToUtf8(text) == bytes);
    CHECK(Utf8ToWide(bytes) == text);
  }
  for (const std::string_view bad : {"a\xF0\x9F\x98\x80", "a\x80", "a\xC3z", "a\xC3", "a\xE2\x82", "a\xE2\x82\xC0"}) {
    // One bad sequence empties the whole result, even the valid "a" before it. The standard
    // four-byte form counts as bad too.
    CHECK(Utf8ToWide(bad).empty());
  }
}

TEST_CASE("wide buffers carry their size and a bounded copy is always terminated") {
  CHECK_FALSE(WideBufNew(L""));
  const UniqueWideBuf buffer = WideBufNew(L"abc");
  CHECK(TextAt(buffer.Get()) == L"abc");
  // The DWORD in front of the text holds its size in bytes with the NUL: four units of two bytes.
  CHECK(reinterpret_cast<const DWORD*>(buffer.Get())[-1] == 8);

  // The limit includes the NUL, so 3 leaves room for "ab". With 0 or less nothing is written, and
  // units behind the NUL stay untouched.
  for (const auto& [max, expected] :
       {std::pair{-1, L"....."sv}, {0, L"....."sv}, {1, L"\0...."sv}, {3, L"ab\0.."sv}, {5, L"abc\0."sv}}) {
    std::wstring dest = L".....";
    WideBufCopyMax(L"abc", dest.data(), max);
    CHECK(dest == expected);
  }
}

TEST_CASE("wide text is measured and drawn as far as its view goes, and is never changed") {
  TBitmap bitmap({40, 40});
  const BitmapCanvas canvas(bitmap);
  const std::wstring text = L"wide\nand longer";
  const auto measured = [&](std::wstring_view part) {
    RECT rect{};
    DrawTextWide(canvas.Handle(), part, rect, DT_CALCRECT);
    return RectSize(rect);
  };
  // The view ends before the line break while the string goes on, so measuring must follow the
  // length of the view and not look for a NUL.
  const SIZE line = measured(std::wstring_view(text).substr(0, 4));
  CHECK(measured(text).cy == 2 * line.cy);
  CHECK(measured(text).cx > line.cx);

  SetTextColor(canvas.Handle(), RGB(255, 0, 0));
  RECT rect = RectAt({}, bitmap.Size());
  // DT_MODIFYSTRING lets Windows write the ellipsis into the text it is given, hence the check
  // that the string is unchanged.
  CHECK(DrawTextWide(canvas.Handle(), text, rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING) == line.cy);
  CHECK(text == L"wide\nand longer");
  // The member pointer serves as the condition: a pixel counts if its red part is not zero.
  CHECK(std::ranges::any_of(bitmap.Pixels(), &RGBQUAD::rgbRed));
}

TEST_CASE("registry texts are written and read, and anything else is an error") {
  const HKEY root = HKEY_CURRENT_USER;
  constexpr auto kKey = L"\\Software\\WideRegistryTest";
  // The key does not exist yet: reading with a default returns it, while plain reading and writing
  // throw.
  CHECK(RegWideReadDef(root, kKey, L"n", L"default") == L"default");
  CHECK(Thrown<ERegistryError>([&] { RegWideRead(root, kKey, L"n", false); }) ==
        L"Unable to open key \"\\Software\\WideRegistryTest\\n\" for read");
  CHECK(Thrown<ERegistryError>([&] { RegWideWrite(root, kKey, L"n", L"v"); }).ends_with(L"for write"));

  // Set up before the key is first created, so that it is removed even if a later REQUIRE fails.
  // The + 1 skips the leading backslash, which the Windows functions do not take.
  const ScopeExit remove([&] { RegDeleteKeyW(root, kKey + 1); });
  CHECK(RegWideSetDefault(root, kKey, L"first") == ERROR_SUCCESS);
  CHECK(RegWideRead(root, kKey, L"", true) == L"first");
  RegWideWriteCreate(root, kKey, L"имя", L"текст");
  CHECK(RegWideReadDef(root, kKey, L"имя", L"default") == L"текст");
  CHECK(RegWideRead(root, kKey, L"", false).empty());

  // Declared after the cleanup above, so the handle is closed before the key is deleted.
  UniqueKey key;
  REQUIRE(RegOpenKeyW(root, kKey + 1, key.Put()) == ERROR_SUCCESS);
  // Writes the bytes as given, so a test can store a text without its NUL or a value of another
  // type.
  const auto set = [&](DWORD type, std::string_view data) {
    RegSetValueExW(key.Get(), L"raw", 0, type, reinterpret_cast<const BYTE*>(data.data()), data.size());
  };
  set(REG_EXPAND_SZ, "%\0a\0b\0"sv.substr(0, 4));
  // Four bytes are two units with no NUL, so the text has to end by its stored size.
  CHECK(RegWideRead(root, kKey, L"raw", false) == L"%a");
  set(REG_DWORD, "1234");
  CHECK(RegWideExists(root, kKey, L"raw", false));
  // The default stands in for a missing value only; a value of another type is still an error.
  CHECK_THROWS_AS(RegWideReadDef(root, kKey, L"raw", L""), ERegistryError);
}

}  // namespace bv::test
