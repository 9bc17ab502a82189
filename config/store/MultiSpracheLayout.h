// How a multi-language text is stored: a key with this attribute, and a string sub-key for each language code.
#pragma once

#include <string_view>

namespace bv {

inline constexpr std::wstring_view kMultiSpracheAttribute = L"BVSP";
// Its values, for texts and for file names.
inline constexpr std::wstring_view kMultiSpracheText = L"ML";
inline constexpr std::wstring_view kMultiSpracheFile = L"FILE";

}  // namespace bv
