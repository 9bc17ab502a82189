#include "foundation/WideFormat.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {
namespace {

// Keeps a format from a damaged file from asking for gigabytes.
constexpr int kMaxFieldSize = 4096;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultSignificantDigits = 15;

std::wstring WithThousands(std::wstring number) {
  constexpr int kGroupSize = 3;
  const std::wstring separator = UserLocaleText(LOCALE_STHOUSAND);
  std::wstring_view rest = number;
  const int first = TakeChar(rest, L'-') ? 1 : 0;
  for (int digits = static_cast<int>(TakeDigits(rest).size()) - kGroupSize; digits > 0; digits -= kGroupSize) {
    number.insert(first + digits, separator);
  }
  return number;
}

// One pass over a format.
class Formatter {
 public:
  Formatter(std::wstring_view format, std::span<const FormatArg> args) : format_(format), rest_(format), args_(args) {}

  std::wstring Run() {
    std::wstring result;
    for (std::size_t percent; (percent = rest_.find(L'%')) != rest_.npos;) {
      result += rest_.substr(0, percent);
      rest_.remove_prefix(percent + 1);
      result += TakeChar(rest_, L'%') ? L"%" : TakeField();
    }
    result += rest_;
    return result;
  }

 private:
  [[noreturn]] void RaiseInvalid() const {
    throw EConvertError(Concat({L"Format '", format_, L"' ungültig oder nicht kompatibel mit Argument"}));
  }

  template <class T>
  T TakeArg() {
    if (next_arg_ >= args_.size()) throw EConvertError(Concat({L"Kein Argument für Format '", format_, L"'"}));
    const T* const value = std::get_if<T>(&args_[next_arg_++].Value);
    if (!value) RaiseInvalid();
    return *value;
  }

  // Digits or "*"; nothing when neither comes next.
  std::optional<int> TakeNumber() {
    if (TakeChar(rest_, L'*')) {
      return static_cast<int>(std::clamp<std::int64_t>(TakeArg<FormatArg::Integer>().Signed, -INT32_MAX, INT32_MAX));
    }
    const std::wstring_view digits = TakeDigits(rest_);
    if (digits.empty()) return std::nullopt;
    return TryStrToInt(digits).value_or(INT32_MAX);
  }

  int CheckedSize(int size) const {
    if (size > kMaxFieldSize) RaiseInvalid();
    return size;
  }

  // What follows a "%", up to and including the type.
  std::wstring TakeField() {
    bool left_aligned = TakeChar(rest_, L'-');
    std::optional<int> number = TakeNumber();
    if (!left_aligned && TakeChar(rest_, L':')) {
      next_arg_ = number.value_or(0);
      left_aligned = TakeChar(rest_, L'-');
      number = TakeNumber();
    }
    const int width = CheckedSize(number.value_or(0));
    std::optional<int> precision;
    if (TakeChar(rest_, L'.')) {
      // A negative one, which only "*" can give, counts as none.
      if (const int given = TakeNumber().value_or(0); given >= 0) precision = given;
    }

    std::wstring field = TakeValue(precision);
    if (width > std::ssize(field)) field.insert(left_aligned ? field.size() : 0, width - field.size(), L' ');
    return field;
  }

  std::wstring TakeValue(std::optional<int> precision) {
    if (rest_.empty()) RaiseInvalid();
    const wchar_t type = UpperCase(rest_.substr(0, 1)).front();
    rest_.remove_prefix(1);
    switch (type) {
      case L'S': return std::wstring(TakeArg<std::wstring_view>().substr(0, precision.value_or(INT32_MAX)));
      case L'D':
      case L'U':
      case L'X': return TakeInteger(type, precision.value_or(0));
      case L'F': return TakeFloat(FloatFormat::Fixed, precision.value_or(kDefaultDecimals));
      case L'N': return WithThousands(TakeFloat(FloatFormat::Fixed, precision.value_or(kDefaultDecimals)));
      case L'E': return TakeFloat(FloatFormat::Exponent, precision.value_or(kDefaultSignificantDigits));
      case L'G': return TakeFloat(FloatFormat::General, precision.value_or(kDefaultSignificantDigits));
      default: RaiseInvalid();
    }
  }

  std::wstring TakeInteger(wchar_t type, int least_digits) {
    const auto value = TakeArg<FormatArg::Integer>();
    const bool negative = type == L'D' && value.Signed < 0;
    const std::uint64_t magnitude = negative ? -static_cast<std::uint64_t>(value.Signed) : value.Unsigned;
    char digits[sizeof("18446744073709551615")];
    char* const end = std::to_chars(digits, std::end(digits), magnitude, type == L'X' ? 16 : 10).ptr;
    const std::wstring zeros(std::max(CheckedSize(least_digits) - (end - digits), 0), L'0');
    return Concat({negative ? L"-" : L"", zeros, UpperCase(std::wstring(digits, end))});
  }

  std::wstring TakeFloat(FloatFormat format, int precision) {
    return FloatToStrF(TakeArg<long double>(), format, CheckedSize(precision), UserDecimalSeparator());
  }

  const std::wstring_view format_;
  std::wstring_view rest_;
  const std::span<const FormatArg> args_;
  std::size_t next_arg_ = 0;
};

}  // namespace

std::wstring WideFormatStr(std::wstring_view format, std::initializer_list<FormatArg> args) {
  return Formatter(format, args).Run();
}

}  // namespace bv
