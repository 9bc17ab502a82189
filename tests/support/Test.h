// What every test includes: doctest, taught to print this project's values.
#pragma once

#include <doctest.h>

#include <string>
#include <string_view>

#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/graphics/Geometry.h"

namespace bv::test {

// UTF-8, in quotes.
doctest::String Quoted(std::wstring_view text);

// The message of the exception of the class E that `body` throws, for CHECK(Thrown(...) == L"..."). doctest's own
// check would compare ANSI bytes with UTF-8 source text.
template <class E = std::exception, class F>
std::wstring Thrown(F&& body) {
  try {
    body();
  } catch (const E& error) {
    return AnsiToWide(error.what());
  }
  return L"(nothing thrown)";
}

}  // namespace bv::test

namespace doctest {

template <>
struct StringMaker<std::wstring_view> {
  static String convert(std::wstring_view text) { return bv::test::Quoted(text); }
};
template <>
struct StringMaker<std::wstring> : StringMaker<std::wstring_view> {};
template <>
struct StringMaker<const wchar_t*> : StringMaker<std::wstring_view> {};
template <std::size_t N>
struct StringMaker<wchar_t[N]> : StringMaker<std::wstring_view> {};
template <>
struct StringMaker<wchar_t> {
  static String convert(wchar_t unit) { return bv::test::Quoted({&unit, 1}); }
};
template <>
struct StringMaker<bv::TWideStringList> {
  static String convert(const bv::TWideStringList& list);
};
template <>
struct StringMaker<POINT> {
  static String convert(POINT point);
};
template <>
struct StringMaker<SIZE> {
  static String convert(SIZE size);
};
template <>
struct StringMaker<RECT> {
  static String convert(const RECT& rect);
};

}  // namespace doctest
