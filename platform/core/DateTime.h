// Dates and times as days since 30 December 1899, with the time of day as the fraction.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Win32.h"

namespace bv {

using TDateTime = double;

inline constexpr int kMillisecondsPerDay = 86'400'000;

// Throws the EConvertError for a date that cannot be.
[[noreturn]] void RaiseDateError();

// Throws EConvertError for a day that does not exist.
TDateTime EncodeDate(int year, int month, int day);

TDateTime SystemTimeToDateTime(const SYSTEMTIME& time);
SYSTEMTIME DateTimeToSystemTime(TDateTime time);

// In the short formats of the user's locale; times have seconds, and DateTimeToStr leaves out midnight. Writing throws
// EConvertError for a year before 1601.
std::wstring DateToStr(TDateTime time);
std::wstring TimeToStr(TDateTime time);
std::wstring DateTimeToStr(TDateTime time);
std::optional<TDateTime> TryStrToDate(std::wstring_view text);
std::optional<TDateTime> TryStrToTime(std::wstring_view text);
std::optional<TDateTime> TryStrToDateTime(std::wstring_view text);

}  // namespace bv
