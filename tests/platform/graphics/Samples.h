// The pictures that make-pictures has written, and a look at what a picture draws.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Picture.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

template <>
struct doctest::StringMaker<bv::TColor> {
  static String convert(bv::TColor color) { return bv::test::Quoted(bv::ColorToString(color)); }
};

namespace bv::test {

inline constexpr TColor kBackground = clTeal;

inline std::string Sample(std::wstring_view name) { return ReadBytes(BesideProgram(Concat({L"pictures\\", name}))); }

template <class T = TPicture>
T Load(std::string_view file) {
  TMemoryStream stream(file);
  T picture;
  picture.LoadFromStream(stream);
  return picture;
}

// `graphic` drawn over kBackground.
inline TBitmap Drawn(const TGraphic& graphic) {
  TBitmap bitmap(graphic.Size());
  {
    BitmapCanvas canvas(bitmap);
    canvas.Fill(RectAt({}, graphic.Size()), kBackground);
    graphic.Draw(canvas, {});
  }
  return bitmap;
}

}  // namespace bv::test
