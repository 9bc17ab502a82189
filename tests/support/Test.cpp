/*
 * Turns wide text and Windows' geometry structures into the strings that doctest prints for a
 * failed check. The larger converters are built from the smaller ones, and text goes through
 * Quoted.
 */
#include "tests/support/Test.h"

namespace bv::test {

doctest::String Quoted(std::wstring_view text) {
  // Three bytes per UTF-16 unit are enough: a surrogate pair takes four for its two units.
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, nullptr));
  return ('"' + bytes + '"').c_str();
}

}  // namespace bv::test

namespace doctest {

String StringMaker<bv::TWideStringList>::convert(const bv::TWideStringList& list) {
  String text = "{";
  for (const std::wstring& item : list) text += String(" ") + bv::test::Quoted(item);
  return text + " }";
}

String StringMaker<POINT>::convert(POINT point) { return "(" + toString(point.x) + ", " + toString(point.y) + ")"; }

String StringMaker<SIZE>::convert(SIZE size) { return toString(size.cx) + " x " + toString(size.cy); }

// {0, 60, 800, 100} reads "800 x 40 at (0, 60)".
String StringMaker<RECT>::convert(const RECT& rect) {
  return toString(bv::RectSize(rect)) + " at " + toString(bv::TopLeft(rect));
}

}  // namespace doctest
