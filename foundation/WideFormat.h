// Formatting with formats that are only known at run time, such as translated texts.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace bv {

// One value to format: an integer, a floating-point number or a text. It refers to a text without copying it.
struct FormatArg {
  struct Integer {
    std::int64_t Signed;
    // The same bits read without a sign, 32 of them unless the value's type has more.
    std::uint64_t Unsigned;
  };

  template <std::integral T>
  FormatArg(T value)
      : Value(Integer{static_cast<std::int64_t>(value), sizeof(T) > sizeof(std::uint32_t)
                                                            ? static_cast<std::uint64_t>(value)
                                                            : static_cast<std::uint32_t>(value)}) {}
  template <std::floating_point T>
  FormatArg(T value) : Value(static_cast<long double>(value)) {}
  template <std::convertible_to<std::wstring_view> T>
  FormatArg(const T& text) : Value(std::wstring_view(text)) {}
  // Ambiguous between a number and a text.
  FormatArg(char) = delete;
  FormatArg(wchar_t) = delete;

  std::variant<Integer, long double, std::wstring_view> Value;
};

// Replaces "%%" by "%" and each %[index:][-][width][.precision]type by the next argument, or by that of the 0-based
// index, from which the following ones then count on. "*" for a number takes it from the next argument. The field is
// filled to its width with blanks, on the right after "-".
//
//   type (either case)   argument         precision
//   d, u, x              integer          least number of digits
//   s                    text             greatest number of characters
//   f, n                 floating point   decimals (2); n groups the thousands
//   e, g                 floating point   significant digits (15)
//
// Separators are those of the user's locale. Throws EConvertError for a malformed format, a missing argument, one of
// the wrong type, and a width or a number's precision above 4096.
std::wstring WideFormatStr(std::wstring_view format, std::initializer_list<FormatArg> args);

}  // namespace bv
