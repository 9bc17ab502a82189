// Character references: "&auml;", "&#228;" and "&#xE4;".
#pragma once

#include <string>
#include <string_view>

namespace bv {

inline constexpr wchar_t kNoBreakSpace = L'\u00A0';

// `text` with its references replaced; an "&" that begins none stays. A number may be that of half a surrogate pair.
std::wstring DecodeHtmlEntities(std::wstring_view text);

}  // namespace bv
