// Numbers as text. Nothing here follows the C locale, which belongs to the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bv {

std::wstring IntToStr(std::int64_t value);

// Upper-case hexadecimal digits, at least `digits` of them.
std::wstring IntToHex(std::uint32_t value, int digits);

// Leading blanks, an optional sign, then decimal digits that fit 32 signed bits, or "$" or "0x" and hexadecimal digits
// that fit 32 bits. StrToInt throws EConvertError for any other text.
std::optional<int> TryStrToInt(std::wstring_view text);
int StrToInt(std::wstring_view text);

// The decimal separator of the user's locale.
wchar_t UserDecimalSeparator();

// The general format with 15 significant digits: "1.1", "0.0001", "123456.75", "1E15", "1.5E-5".
std::wstring FloatToStr(long double value, wchar_t decimal_separator);

enum class FloatFormat {
  General,   // as FloatToStr, with `precision` significant digits
  Exponent,  // "1.50E+003", with `precision` significant digits
  Fixed,     // "1500.00", with `precision` decimals
};

// Halves are rounded away from zero. What is no finite number reads "INF", "-INF" or "NAN".
std::wstring FloatToStrF(long double value, FloatFormat format, int precision, wchar_t decimal_separator);

// A decimal number with an optional exponent, read to the nearest 80-bit value: "4.6" gives 4.6L. StrToFloat throws
// EConvertError for any other text.
std::optional<long double> TryStrToFloat(std::wstring_view text, wchar_t decimal_separator);
long double StrToFloat(std::wstring_view text, wchar_t decimal_separator);

// The nearest integer, halves going to the even neighbour whatever the processor's rounding mode.
std::int64_t RoundHalfEven(long double value);

}  // namespace bv
