/*
 * Replaces character references with the characters they stand for. The loop copies plain
 * stretches, passes what lies between an "&" and a nearby ";" to the lookup, and writes the code
 * point it gets as one or two UTF-16 units. Names and numbers both end as an integer; an empty
 * optional means that there was no reference. The text is read once from left to right, and
 * decoded output is not read again, so "&amp;lt;" gives "&lt;".
 */
#include "platform/html/HtmlEntities.h"

#include <algorithm>
#include <optional>

#include "platform/core/Numbers.h"
#include "platform/core/Win32.h"

namespace bv {
namespace {

// Counts everything between "&" and ";", including "#" and "x". It bounds the search for the ";",
// so an "&" in running text does not cause a scan to the end.
constexpr std::size_t kMaxNameLength = 10;
constexpr int kFirstSupplementary = 0x10000;
constexpr int kLastCodePoint = 0x10FFFF;
constexpr wchar_t kReplacement = L'\uFFFD';

// The characters from the no-break space on.
constexpr std::wstring_view kLatin1Names[] = {
    L"nbsp",   L"iexcl",  L"cent",   L"pound",  L"curren", L"yen",    L"brvbar", L"sect",   L"uml",    L"copy",
    L"ordf",   L"laquo",  L"not",    L"shy",    L"reg",    L"macr",   L"deg",    L"plusmn", L"sup2",   L"sup3",
    L"acute",  L"micro",  L"para",   L"middot", L"cedil",  L"sup1",   L"ordm",   L"raquo",  L"frac14", L"frac12",
    L"frac34", L"iquest", L"Agrave", L"Aacute", L"Acirc",  L"Atilde", L"Auml",   L"Aring",  L"AElig",  L"Ccedil",
    L"Egrave", L"Eacute", L"Ecirc",  L"Euml",   L"Igrave", L"Iacute", L"Icirc",  L"Iuml",   L"ETH",    L"Ntilde",
    L"Ograve", L"Oacute", L"Ocirc",  L"Otilde", L"Ouml",   L"times",  L"Oslash", L"Ugrave", L"Uacute", L"Ucirc",
    L"Uuml",   L"Yacute", L"THORN",  L"szlig",  L"agrave", L"aacute", L"acirc",  L"atilde", L"auml",   L"aring",
    L"aelig",  L"ccedil", L"egrave", L"eacute", L"ecirc",  L"euml",   L"igrave", L"iacute", L"icirc",  L"iuml",
    L"eth",    L"ntilde", L"ograve", L"oacute", L"ocirc",  L"otilde", L"ouml",   L"divide", L"oslash", L"ugrave",
    L"uacute", L"ucirc",  L"uuml",   L"yacute", L"thorn",  L"yuml"};

struct NamedCharacter {
  std::wstring_view Name;
  wchar_t Character;
};

constexpr NamedCharacter kOtherNames[] = {
    {L"quot", L'"'},  {L"amp", L'&'},   {L"apos", L'\''}, {L"lt", L'<'},    {L"gt", L'>'},     {L"euro", L'€'},
    {L"ndash", L'–'}, {L"mdash", L'—'}, {L"lsquo", L'‘'}, {L"rsquo", L'’'}, {L"sbquo", L'‚'},  {L"ldquo", L'“'},
    {L"rdquo", L'”'}, {L"bdquo", L'„'}, {L"bull", L'•'},  {L"trade", L'™'}, {L"hellip", L'…'}, {L"permil", L'‰'},
    {L"larr", L'←'},  {L"uarr", L'↑'},  {L"rarr", L'→'},  {L"darr", L'↓'},  {L"le", L'≤'},     {L"ge", L'≥'},
    {L"ne", L'≠'},    {L"Omega", L'Ω'}};

std::optional<int> NumberOf(std::wstring_view digits) {
  const bool hexadecimal = digits.starts_with(L'x') || digits.starts_with(L'X');
  if (hexadecimal) digits.remove_prefix(1);
  // Only bare digits pass, because the prefix for hexadecimal numbers is added below. A sign or a
  // "$" in the reference leaves it as text.
  if (digits.find_first_not_of(hexadecimal ? L"0123456789abcdefABCDEF" : L"0123456789") != digits.npos) {
    return std::nullopt;
  }
  // "xE4" becomes "$E4", which is 228.
  return TryStrToInt(std::wstring(hexadecimal ? L"$" : L"").append(digits));
}

// `name` is what stands between the "&" and the ";".
std::optional<int> CodePointOf(std::wstring_view name) {
  if (name.starts_with(L'#')) return NumberOf(name.substr(1));
  if (const auto* found = std::ranges::find(kLatin1Names, name); found != std::end(kLatin1Names)) {
    // The position in the table is the distance from the no-break space, so the table must keep
    // its order and have no gaps: "auml" is at 68, and 160 + 68 = 228. The comparison is exact,
    // which keeps "Auml" and "auml" apart.
    return kNoBreakSpace + (found - kLatin1Names);
  }
  const auto* found = std::ranges::find(kOtherNames, name, &NamedCharacter::Name);
  return found != std::end(kOtherNames) ? std::optional<int>(found->Character) : std::nullopt;
}

void AppendCodePoint(std::wstring& text, int code) {
  if (code <= 0 || code > kLastCodePoint) {
    text += kReplacement;
  } else if (code < kFirstSupplementary) {
    text += static_cast<wchar_t>(code);
  } else {
    constexpr int kLowBits = 10;
    code -= kFirstSupplementary;
    // For 0x1F600 the remainder is 0xF600. Its upper bits, 0x3D, give 0xD83D, and its lower ten,
    // 0x200, give 0xDE00.
    text += static_cast<wchar_t>(HIGH_SURROGATE_START + (code >> kLowBits));
    text += static_cast<wchar_t>(LOW_SURROGATE_START + code % (1 << kLowBits));
  }
}

}  // namespace

std::wstring DecodeHtmlEntities(std::wstring_view text) {
  std::wstring result;
  for (std::size_t start = 0; (start = text.find(L'&')) != text.npos;) {
    result += text.substr(0, start);
    text.remove_prefix(start + 1);
    const std::size_t end = text.substr(0, kMaxNameLength + 1).find(L';');
    if (const std::optional<int> code = end != text.npos ? CodePointOf(text.substr(0, end)) : std::nullopt) {
      AppendCodePoint(result, *code);
      text.remove_prefix(end + 1);
    } else {
      // Only the "&" is consumed here, so a reference that begins within the rejected stretch is
      // still found: "&a&lt;" gives "&a<".
      result += L'&';
    }
  }
  return result.append(text);
}

}  // namespace bv
