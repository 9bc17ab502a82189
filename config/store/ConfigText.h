// How numbers and Booleans stand in the settings as text, whatever the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/_4string.h"
#include "platform/core/Numbers.h"

namespace bv {

inline constexpr wchar_t kConfigDecimalSeparator = L'.';

inline std::wstring FloatText(long double value) { return FloatToStr(value, kConfigDecimalSeparator); }

inline long double FloatOr(std::wstring_view text, long double default_value) {
  return TryStrToFloat(text, kConfigDecimalSeparator).value_or(default_value);
}

// Only decimal digits after an optional "-" count as a number.
inline int IntegerOr(std::wstring_view text, int default_value) {
  return IsIntegerStr(text) ? StrToInt(text) : default_value;
}

inline bool BoolOr(std::wstring_view text, bool default_value) {
  return text.empty() ? default_value : WideStrToBool(text);
}

}  // namespace bv
