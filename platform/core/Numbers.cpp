#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {
namespace {

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

std::wstring IntegerText(std::int64_t value, int base) {
  char text[std::numeric_limits<std::int64_t>::digits10 + 2];
  return {text, std::to_chars(text, std::end(text), value, base).ptr};
}

std::wstring ZeroPadded(std::wstring digits, int length) {
  if (std::ssize(digits) < length) digits.insert(0, length - digits.size(), L'0');
  return digits;
}

// Takes an optional sign off `text` and returns whether it was a minus.
bool TakeSign(std::wstring_view& text) { return !TakeChar(text, L'+') && TakeChar(text, L'-'); }

bool TakeHexPrefix(std::wstring_view& text) {
  if (!text.starts_with(L"0x") && !text.starts_with(L"0X")) return TakeChar(text, L'$');
  text.remove_prefix(2);
  return true;
}

// kHexadecimal for a unit that is no digit in any base used here.
int DigitValue(wchar_t unit) {
  if (IsDigit(unit)) return unit - L'0';
  if (unit >= L'A' && unit <= L'F') return unit - L'A' + kDecimal;
  if (unit >= L'a' && unit <= L'f') return unit - L'a' + kDecimal;
  return kHexadecimal;
}

// The magnitude of a finite number in decimal digits.
class Decimal {
 public:
  explicit Decimal(long double value) {
    if (value == 0) return;
    // "d.ddde+dd". The point is that of the C locale, and is skipped whatever it is.
    char text[64];
    __mingw_snprintf(text, sizeof(text), "%.*Le", kReliableDigits - 1, std::fabs(value));
    const char* next = text;
    for (; *next != 'e'; ++next) {
      if (IsDigit(*next)) digits_ += static_cast<wchar_t>(*next);
    }
    exponent_ = StrToInt(AnsiToWide(next + 1));
  }

  bool IsZero() const { return digits_.empty(); }
  // The power of ten of the first digit, and of the last that is not 0.
  int Exponent() const { return exponent_; }
  int LastExponent() const { return exponent_ - static_cast<int>(digits_.find_last_not_of(L'0')); }

  // Keeps `count` digits; a half is rounded up.
  void Round(int count) {
    if (count >= std::ssize(digits_)) return;
    const bool up = count >= 0 && digits_[count] >= L'5';
    digits_.resize(std::max(count, 0));
    if (!up) return;
    while (digits_.ends_with(L'9')) digits_.pop_back();
    if (digits_.empty()) {
      digits_ = L"1";
      ++exponent_;
    } else {
      ++digits_.back();
    }
  }

  // The digits in front of the point, which stands after the digit of the power `unit`, then `decimals` more.
  std::wstring Text(int unit, int decimals, wchar_t point) const {
    std::wstring text;
    for (int power = std::max(exponent_, unit); power >= unit - decimals; --power) {
      if (power == unit - 1) text += point;
      const int index = exponent_ - power;
      text += index >= 0 && index < std::ssize(digits_) ? digits_[index] : L'0';
    }
    return text;
  }

 private:
  static constexpr int kReliableDigits = std::numeric_limits<long double>::digits10;

  std::wstring digits_;
  int exponent_ = 0;
};

std::wstring GeneralText(const Decimal& number, int precision, wchar_t point) {
  constexpr int kSmallestFixedExponent = -4;
  if (number.IsZero()) return L"0";
  const int exponent = number.Exponent();
  if (exponent >= kSmallestFixedExponent && exponent < precision) {
    return number.Text(0, std::max(-number.LastExponent(), 0), point);
  }
  return Concat({number.Text(exponent, exponent - number.LastExponent(), point), L"E", IntToStr(exponent)});
}

std::wstring ExponentText(const Decimal& number, int precision, wchar_t point) {
  constexpr int kExponentDigits = 3;
  const int exponent = number.Exponent();
  return Concat({number.Text(exponent, precision - 1, point), exponent < 0 ? L"E-" : L"E+",
                 ZeroPadded(IntToStr(std::abs(exponent)), kExponentDigits)});
}

// Takes an exponent such as "E-5" off `text`: 0 when there is none, nothing when it is malformed.
std::optional<std::int64_t> TakeExponent(std::wstring_view& text) {
  // Far beyond the range of any number, yet safe to calculate with.
  constexpr int kSaturated = 100'000'000;
  if (!TakeChar(text, L'E') && !TakeChar(text, L'e')) return 0;
  const bool negative = TakeSign(text);
  const std::wstring_view digits = TakeDigits(text);
  if (digits.empty()) return std::nullopt;
  const int magnitude = std::min(TryStrToInt(digits).value_or(kSaturated), kSaturated);
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::wstring IntToStr(std::int64_t value) { return IntegerText(value, kDecimal); }

std::wstring IntToHex(std::uint32_t value, int digits) {
  return ZeroPadded(UpperCase(IntegerText(value, kHexadecimal)), digits);
}

std::optional<int> TryStrToInt(std::wstring_view text) {
  while (text.starts_with(L' ')) text.remove_prefix(1);
  const bool negative = TakeSign(text);
  const int base = TakeHexPrefix(text) ? kHexadecimal : kDecimal;
  if (text.empty()) return std::nullopt;

  const std::int64_t limit = base == kHexadecimal ? std::int64_t{UINT32_MAX} : std::int64_t{INT32_MAX} + negative;
  std::int64_t magnitude = 0;
  for (const wchar_t unit : text) {
    const int digit = DigitValue(unit);
    magnitude = magnitude * base + digit;
    if (digit >= base || magnitude > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int StrToInt(std::wstring_view text) {
  if (const auto value = TryStrToInt(text)) return *value;
  throw EConvertError(Concat({L"'", text, L"' ist kein gültiger Integerwert"}));
}

wchar_t UserDecimalSeparator() {
  const std::wstring separator = UserLocaleText(LOCALE_SDECIMAL);
  return separator.empty() ? L'.' : separator.front();
}

std::wstring FloatToStr(long double value, wchar_t decimal_separator) {
  constexpr int kSignificantDigits = 15;
  return FloatToStrF(value, FloatFormat::General, kSignificantDigits, decimal_separator);
}

std::wstring FloatToStrF(long double value, FloatFormat format, int precision, wchar_t decimal_separator) {
  if (std::isnan(value)) return L"NAN";
  if (std::isinf(value)) return value < 0 ? L"-INF" : L"INF";

  const bool fixed = format == FloatFormat::Fixed;
  precision = std::max(precision, fixed ? 0 : 1);
  Decimal number(value);
  number.Round(fixed ? number.Exponent() + 1 + precision : precision);

  const std::wstring sign = value < 0 && !number.IsZero() ? L"-" : L"";
  if (fixed) return sign + number.Text(0, precision, decimal_separator);
  return sign + (format == FloatFormat::General ? GeneralText : ExponentText)(number, precision, decimal_separator);
}

std::optional<long double> TryStrToFloat(std::wstring_view text, wchar_t decimal_separator) {
  text = Trim(text);
  const bool negative = TakeSign(text);
  const std::wstring_view whole = TakeDigits(text);
  const std::wstring_view fraction = TakeChar(text, decimal_separator) ? TakeDigits(text) : L"";
  const auto exponent = TakeExponent(text);
  if ((whole.empty() && fraction.empty()) || !exponent || !text.empty()) return std::nullopt;

  // Only strtold reads to the nearest 80-bit value. Written without a point, a number means the same in every C locale.
  const std::string plain = WideToAnsi(Concat({whole, fraction, L"e", IntToStr(*exponent - std::ssize(fraction))}));
  const long double magnitude = __mingw_strtold(plain.c_str(), nullptr);
  if (!std::isfinite(magnitude)) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

long double StrToFloat(std::wstring_view text, wchar_t decimal_separator) {
  if (const auto value = TryStrToFloat(text, decimal_separator)) return *value;
  throw EConvertError(Concat({L"'", text, L"' ist kein gültiger Gleitkommawert"}));
}

std::int64_t RoundHalfEven(long double value) {
  const auto truncated = static_cast<std::int64_t>(value);
  const long double rest = std::fabs(value - truncated);
  const bool away = rest > 0.5L || (rest == 0.5L && truncated % 2 != 0);
  if (!away) return truncated;
  return value < 0 ? truncated - 1 : truncated + 1;
}

}  // namespace bv
