#include "platform/core/DateTime.h"

#include <oleauto.h>

#include <chrono>
#include <cmath>

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year{1899} / chrono::December / 30;
constexpr int kLastYear = 9999;
constexpr int kLastMonth = 12;
constexpr int kLastDay = 31;

// `format` is GetDateFormatW or GetTimeFormatW.
std::wstring InUserFormat(decltype(&GetDateFormatW) format, TDateTime time) {
  const SYSTEMTIME parts = DateTimeToSystemTime(time);
  wchar_t text[256];
  if (!format(LOCALE_USER_DEFAULT, 0, &parts, nullptr, text, std::size(text))) RaiseDateError();
  return text;
}

}  // namespace

void RaiseDateError() { throw EConvertError(L"Ungültiges Argument für Codierung des Datums"); }

TDateTime EncodeDate(int year, int month, int day) {
  if (year < 1 || year > kLastYear || month < 1 || month > kLastMonth || day < 1 || day > kLastDay) RaiseDateError();
  const chrono::year_month_day date = chrono::year{year} / month / day;
  if (!date.ok()) RaiseDateError();
  return static_cast<TDateTime>((chrono::sys_days{date} - kDayZero).count());
}

// Before day zero the fraction keeps its meaning and so counts away from zero: -1.25 is 6:00 on day -1.
TDateTime SystemTimeToDateTime(const SYSTEMTIME& time) {
  const TDateTime date = EncodeDate(time.wYear, time.wMonth, time.wDay);
  const chrono::milliseconds since_midnight = chrono::hours{time.wHour} + chrono::minutes{time.wMinute} +
                                              chrono::seconds{time.wSecond} + chrono::milliseconds{time.wMilliseconds};
  const double fraction = static_cast<double>(since_midnight.count()) / kMillisecondsPerDay;
  return date < 0 ? date - fraction : date + fraction;
}

SYSTEMTIME DateTimeToSystemTime(TDateTime time) {
  if (!(time > EncodeDate(1, 1, 1) - 1 && time < EncodeDate(kLastYear, kLastMonth, kLastDay) + 1)) RaiseDateError();
  const int whole_days = static_cast<int>(time);
  const chrono::milliseconds since_midnight{RoundHalfEven(std::fabs(time - whole_days) * kMillisecondsPerDay)};
  const auto moment = kDayZero + chrono::days{whole_days} + since_midnight;

  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{day};
  const chrono::hh_mm_ss clock{moment - day};
  return {
      .wYear = static_cast<WORD>(static_cast<int>(date.year())),
      .wMonth = static_cast<WORD>(static_cast<unsigned>(date.month())),
      .wDayOfWeek = static_cast<WORD>(chrono::weekday{day}.c_encoding()),
      .wDay = static_cast<WORD>(static_cast<unsigned>(date.day())),
      .wHour = static_cast<WORD>(clock.hours().count()),
      .wMinute = static_cast<WORD>(clock.minutes().count()),
      .wSecond = static_cast<WORD>(clock.seconds().count()),
      .wMilliseconds = static_cast<WORD>(clock.subseconds().count()),
  };
}

std::wstring DateToStr(TDateTime time) { return InUserFormat(GetDateFormatW, time); }

std::wstring TimeToStr(TDateTime time) { return InUserFormat(GetTimeFormatW, time); }

std::wstring DateTimeToStr(TDateTime time) {
  return time == std::trunc(time) ? DateToStr(time) : Concat({DateToStr(time), L" ", TimeToStr(time)});
}

std::optional<TDateTime> TryStrToDate(std::wstring_view text) {
  const auto time = TryStrToDateTime(text);
  return time && *time == std::trunc(*time) ? time : std::nullopt;
}

std::optional<TDateTime> TryStrToTime(std::wstring_view text) {
  const auto time = TryStrToDateTime(text);
  return time && std::trunc(*time) == 0 ? time : std::nullopt;
}

std::optional<TDateTime> TryStrToDateTime(std::wstring_view text) {
  std::wstring terminated(text);
  DATE time = 0;
  if (FAILED(VarDateFromStr(terminated.data(), LOCALE_USER_DEFAULT, 0, &time))) return std::nullopt;
  return time;
}

}  // namespace bv
