#include "foundation/_4string.h"

#include <objbase.h>

#include <algorithm>

#include "foundation/Base64.h"
#include "foundation/FastMemoryStream.h"
#include "foundation/_4StringLists.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

constexpr std::size_t kDigitsPerByte = 2;
constexpr std::size_t kDateDigits = 8;

// `digits` as StrToInt reads hexadecimal numbers.
std::wstring AsHexNumber(std::string_view digits) {
  return Concat({digits.find('$') == digits.npos ? L"$" : L"", AnsiToWide(digits)});
}

std::size_t AtMost(int count, std::wstring_view text) { return std::min<std::size_t>(std::max(count, 0), text.size()); }

}  // namespace

std::wstring BoolToWideStr(bool value) { return value ? L"1" : L"0"; }

bool WideStrToBool(std::wstring_view text) { return text.find_first_of(L"1JTWXYjtwxy") == 0; }

bool IsDigitsText(std::wstring_view text) {
  return !text.empty() && std::ranges::all_of(WideRemovePrefix(text, L"-"), IsDigit);
}

bool IsIntegerStr(std::wstring_view text) { return IsDigitsText(text) && TryStrToInt(text).has_value(); }

bool IsFullDateNumber(std::wstring_view text) {
  return text.size() == kDateDigits && IsIntegerStr(text) && !text.ends_with(L"00");
}

std::wstring PercentText(int part, int total) { return IntToStr(std::int64_t{part} * 100 / std::max(total, 1)) + L'%'; }

std::string BytesToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * kDigitsPerByte);
  for (const unsigned char byte : bytes) {
    text += kDigits[byte / kDigits.size()];
    text += kDigits[byte % kDigits.size()];
  }
  return text;
}

int HexToInt(std::string_view text) { return TryStrToInt(AsHexNumber(text)).value_or(0); }

std::string HexToBytes(std::string_view text) {
  std::string bytes;
  if (text.size() % kDigitsPerByte != 0) return bytes;
  for (; !text.empty(); text.remove_prefix(kDigitsPerByte)) {
    bytes += static_cast<char>(HexToInt(text.substr(0, kDigitsPerByte)));
  }
  return bytes;
}

void HexToStream(std::string_view text, TFastMemoryStream& stream) {
  stream.SetPosition(0);
  for (; text.size() >= kDigitsPerByte; text.remove_prefix(kDigitsPerByte)) {
    const auto byte = static_cast<char>(StrToInt(L'$' + AnsiToWide(text.substr(0, kDigitsPerByte))));
    stream.Write({&byte, 1});
  }
}

std::string StreamToHex(TStream& stream) {
  stream.SetPosition(0);
  return BytesToHex(stream.ReadToEnd());
}

std::wstring_view WideTextBefore(std::wstring_view text, wchar_t mark) {
  const std::size_t found = text.find(mark);
  return text.substr(0, found == text.npos ? 0 : found);
}

std::wstring_view WideTextAfter(std::wstring_view text, wchar_t mark) {
  const std::size_t found = text.find(mark);
  return found == text.npos ? text : text.substr(found + 1);
}

std::wstring_view LeftPart(std::wstring_view text, int count) { return text.substr(0, AtMost(count, text)); }

std::wstring_view RightPart(std::wstring_view text, int count) {
  return text.substr(text.size() - AtMost(count, text));
}

std::wstring ShortenMiddle(std::wstring_view text, int max) {
  if (std::ssize(text) <= max) return std::wstring(text);
  return Concat({Trim(LeftPart(text, max / 2)), L" ...... ", Trim(RightPart(text, max / 2))});
}

std::wstring_view WideRemovePrefix(std::wstring_view text, std::wstring_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

int WideLastPos(std::wstring_view sub, std::wstring_view text) {
  const std::size_t found = sub.empty() ? text.npos : text.rfind(sub);
  return found == text.npos ? 0 : static_cast<int>(found) + 1;
}

bool HasWildcards(std::wstring_view text) { return text.find_first_of(L"*?") != text.npos; }

bool HasLowerCaseAscii(std::wstring_view text) {
  return std::ranges::any_of(text, [](wchar_t unit) { return unit >= L'a' && unit <= L'z'; });
}

std::wstring WideRemoveAll(std::wstring_view text, std::wstring_view sub) {
  // What is kept so far never holds `sub`, so the leftmost occurrence can only be at its end.
  std::wstring kept;
  for (const wchar_t unit : text) {
    kept += unit;
    if (kept.ends_with(sub)) kept.resize(kept.size() - sub.size());
  }
  return kept;
}

std::wstring WideRemoveChar(std::wstring_view text, wchar_t unit) {
  std::wstring kept(text);
  std::erase(kept, unit);
  return kept;
}

std::string AnsiReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text) {
  // Code page 1252 gives every byte a unit of its own, so this replaces bytes in whatever code page they are.
  return WideToAnsiCp1252(
      WideReplaceAll(AnsiToWideCp1252(text), AnsiToWideCp1252(old_text), AnsiToWideCp1252(new_text)));
}

std::wstring WideReplaceAll(std::wstring_view text, std::wstring_view old_text, std::wstring_view new_text) {
  return WideReplaceStr(text, old_text, new_text, {rfReplaceAll});
}

std::wstring JoinWithTab(std::initializer_list<std::wstring_view> values) { return JoinStrings(values, L"\t"); }

std::wstring JoinWithTab3(std::wstring_view a, std::wstring_view b, std::wstring_view c) {
  return JoinWithTab({a, b, c});
}

std::wstring JoinWithTab4(std::wstring_view a, std::wstring_view b, std::wstring_view c, std::wstring_view d) {
  return JoinWithTab({a, b, c, d});
}

TabSplit SplitAtTab(std::wstring_view text) {
  const std::size_t tab = text.find(L'\t');
  if (tab == text.npos) return {std::wstring(text), L"Invalid String", false};
  return {std::wstring(text.substr(0, tab)), std::wstring(text.substr(tab + 1)), true};
}

std::array<std::wstring, 4> SplitAtTab4(std::wstring_view text) {
  const TabSplit first = SplitAtTab(text);
  const TabSplit second = SplitAtTab(first.Value);
  const TabSplit third = SplitAtTab(second.Value);
  return {first.Key, second.Key, third.Key, third.Value};
}

std::wstring NewGuidText() {
  GUID guid;
  if (const HRESULT result = CoCreateGuid(&guid); FAILED(result)) throw EOSError(result);
  std::wstring text = Concat({IntToHex(guid.Data1, 8), IntToHex(guid.Data2, 4), IntToHex(guid.Data3, 4)});
  for (const BYTE byte : guid.Data4) text += IntToHex(byte, kDigitsPerByte);
  return text;
}

int IntAt(std::string_view text, int position, int count) {
  const std::size_t start = std::min<std::size_t>(std::max(position, 1) - 1, text.size());
  return StrToInt(AnsiToWide(text.substr(start, std::max(count, 0))));
}

TDateTime DateFromText(std::string_view text) {
  const bool separated = text.size() == kDateDigits + 2;
  if (!separated && text.size() != kDateDigits) RaiseDateError();
  const int year = IntAt(text, 1, 4);
  const int month = IntAt(text, separated ? 6 : 5, 2);
  const int day = IntAt(text, separated ? 9 : 7, 2);
  return EncodeDate(year, month, day);
}

std::string OemToAnsiStr(std::string_view text) {
  std::string result(text);
  OemToCharBuffA(result.data(), result.data(), result.size());
  return result;
}

int AnsiStrToBuf(char* dest, std::string_view text) {
  dest[text.copy(dest, text.size())] = '\0';
  return static_cast<int>(text.size());
}

std::wstring LoadWideResString(HMODULE module, int id) {
  wchar_t text[1000];
  return {text, text + LoadStringW(module, id, text, std::size(text))};
}

std::string Base64Encode(std::string_view bytes) { return EncodeBase64(bytes); }

}  // namespace bv
