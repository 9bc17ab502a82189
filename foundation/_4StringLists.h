// Between texts and string lists. Whatever fills a list clears it first.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/StringList.h"

namespace bv {

// The items with `separator` between them and, when `trailing` is set, after the last one.
std::wstring JoinStrings(const TWideStringList& list, std::wstring_view separator, bool trailing = false);
std::string JoinAnsiStrings(const TStringList& list, std::string_view separator, bool trailing = false);

void ArrayToWideList(TWideStringList& list, std::initializer_list<std::wstring_view> values);
void StringsFromArray(TStringList& list, std::initializer_list<std::string_view> values);

inline constexpr wchar_t kNoQuote = L'\0';

// Fills `list` with the fields of `text`. An empty text has none, and an empty field after a final separator counts
// only with `keep_trailing_empty`.
//
// `quote` as the first character of a field other than spaces opens quotes, in which separators are text and two quote
// characters stand for one. A field that is enclosed in quotes loses them and the spaces around them.
//
// Returns false when the text ends inside quotes. Throws Exception for an empty separator, leaving the list as it was.
bool SplitStrings(TWideStringList& list, std::wstring_view text, std::wstring_view separator, wchar_t quote,
                  bool keep_trailing_empty);
void SplitText(TWideStringList& list, std::wstring_view text, std::wstring_view separator, wchar_t quote = kNoQuote,
               bool keep_trailing_empty = false);
// Splits at CR LF.
void SplitLines(TWideStringList& list, std::wstring_view text);

}  // namespace bv
