#include "platform/core/Numbers.h"

#include <cfloat>
#include <clocale>
#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/Scope.h"
#include "tests/support/Test.h"

namespace bv::test {

TEST_CASE("integers are read up to the limits of 32 bits") {
  const std::pair<std::wstring_view, int> good[] = {
      {L"  +12", 12}, {L"2147483647", INT32_MAX}, {L"-2147483648", INT32_MIN}, {L"$FFFFFFFF", -1}, {L"-0x1f", -31}};
  for (const auto& [text, value] : good) CHECK(StrToInt(text) == value);
  for (const std::wstring_view text : {L"", L"-", L"$", L"1 ", L"1a", L"+-1", L"2147483648", L"$100000000"}) {
    CAPTURE(text);
    CHECK_FALSE(TryStrToInt(text));
  }
  CHECK(Thrown<EConvertError>([] { StrToInt(L"x"); }) == L"'x' ist kein gültiger Integerwert");
  CHECK(IntToStr(INT64_MIN) == L"-9223372036854775808");
  CHECK(IntToHex(0xABC, 2) == L"ABC");
  CHECK(IntToHex(0xABC, 8) == L"00000ABC");
}

TEST_CASE("floating-point texts are exact whatever the C locale") {
  const ScopeExit restore([] { std::setlocale(LC_ALL, "C"); });
  for (const char* locale : {"C", "German"}) {
    REQUIRE(std::setlocale(LC_ALL, locale));
    const std::pair<long double, std::wstring_view> written[] = {{0, L"0"},
                                                                 {-0.0, L"0"},
                                                                 {1.1, L"1.1"},
                                                                 {100, L"100"},
                                                                 {0.0001, L"0.0001"},
                                                                 {-123456.75, L"-123456.75"},
                                                                 {1E15, L"1E15"},
                                                                 {1.5E-5, L"1.5E-5"},
                                                                 {999999999999999.0, L"999999999999999"},
                                                                 {2.0L / 3, L"0.666666666666667"},
                                                                 {999999999999999.9L, L"1E15"},
                                                                 {1E4000L, L"1E4000"},
                                                                 {-INFINITY, L"-INF"}};
    for (const auto& [value, text] : written) CHECK(FloatToStr(value, L'.') == text);

    const std::pair<std::wstring_view, long double> read[] = {
        {L"4.6", 4.6L},
        {L" -.1 ", -0.1L},
        {L"5.", 5},
        {L"1.5e-5", 1.5E-5L},
        {L"1E+4000", 1E4000L},
        {L"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        {L"1.18973149535723176502e4932", LDBL_MAX},
        {L"1e-99999999999", 0},
        {L"0.000", 0}};
    for (const auto& [text, value] : read) CHECK(StrToFloat(text, L'.') == value);
  }
  CHECK(StrToFloat(L"4,6", L',') == 4.6L);
  for (const std::wstring_view text :
       {L"", L".", L"1,5", L"1e", L"e5", L"1.2.3", L"inf", L"0x10", L"1e5000", L"1e99999999999"}) {
    CAPTURE(text);
    CHECK_FALSE(TryStrToFloat(text, L'.'));
  }
}

TEST_CASE("halves round to the even neighbour") {
  const std::pair<long double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},  {2.51, 3},
                                               {-2.5, -2}, {-3.5, -4}, {-0.6, -1}};
  for (const auto& [value, rounded] : cases) CHECK(RoundHalfEven(value) == rounded);
}

TEST_CASE("dates count from 30 December 1899") {
  CHECK(EncodeDate(1970, 1, 1) == 25569);
  CHECK(EncodeDate(2024, 2, 29) == 45351);
  CHECK_THROWS_AS(EncodeDate(1900, 2, 29), EConvertError);
  CHECK_THROWS_AS(EncodeDate(2024, 257, 1), EConvertError);
  CHECK(SystemTimeToDateTime({1899, 12, 0, 29, 6}) == -1.25);
  CHECK(DateTimeToSystemTime(-1.25).wHour == 6);
  CHECK_THROWS_AS(DateTimeToSystemTime(NAN), EConvertError);

  const SYSTEMTIME friday = DateTimeToSystemTime(45352 - 1E-10);
  CHECK((friday.wMonth == 3 && friday.wDay == 1 && friday.wHour == 0 && friday.wDayOfWeek == 5));
}

TEST_CASE("dates and times read back from the user's formats") {
  for (const TDateTime date : {45351.0, 45293.0}) {
    CHECK(TryStrToDate(DateToStr(date)) == date);
    CHECK(TryStrToDateTime(DateTimeToStr(date + 0.75)) == date + 0.75);
  }
  CHECK(TryStrToTime(TimeToStr(45351.75)) == 0.75);
  CHECK_FALSE(TryStrToDate(TimeToStr(0.75)));
  CHECK_FALSE(TryStrToTime(DateToStr(45351)));
  CHECK_FALSE(TryStrToDateTime(L"soon"));
  CHECK_FALSE(TryStrToDateTime(L""));
}

}  // namespace bv::test
