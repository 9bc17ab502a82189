/*
 * Loads sample pictures of each supported format, draws them over a known background and compares
 * pixels. Most samples show the same four quarters, so one check serves all formats as well as
 * conversions, copies and image lists. Other cases build or damage files byte by byte to reach the
 * paths that refuse bad input. Saved and Load together make the round trip through a memory
 * stream.
 */
#include "platform/graphics/Picture.h"

#include <zlib.h>

#include <cstdlib>

#include "platform/core/Exception.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/JpegImage.h"
#include "platform/graphics/PngImage.h"
#include "tests/platform/graphics/Samples.h"
#include "tests/support/Leaks.h"
#include "tests/support/Mutator.h"

namespace bv::test {
namespace {

using namespace std::string_literals;

// All of these are 32 by 32 pixels. A name that begins with "clear" promises a transparent lower
// right quarter, and the format test relies on that prefix.
constexpr std::wstring_view kQuartered[] = {L"solid.png",          L"solid-16bit-interlaced.png",
                                            L"solid-palette.png",  L"clear.png",
                                            L"clear-palette.png",  L"clear-key.png",
                                            L"solid.jpg",          L"solid-progressive.jpg",
                                            L"solid-cmyk.jpg",     L"solid.bmp",
                                            L"solid-os2.bmp",      L"solid-rle.bmp",
                                            L"solid-565.bmp",      L"solid.gif",
                                            L"clear-animated.gif", L"clear.ico",
                                            L"clear-sizes.ico"};

// JPEG is not exact.
void CheckNear(TColor actual, TColor expected) {
  CAPTURE(actual);
  CAPTURE(expected);
  // A TColor holds red in the lowest byte, then green, then blue. ColorToRGB comes first so that a
  // system colour is compared by its real value.
  const auto channel = [](TColor color, int shift) { return static_cast<int>(ColorToRGB(color) >> shift & 0xFF); };
  for (const int shift : {0, 8, 16}) CHECK(std::abs(channel(actual, shift) - channel(expected, shift)) <= 3);
}

// Expects red and lime above, blue below on the left, and white or nothing below on the right. The
// probes sit in the middle of each quarter, at 8 and 24 for a side of 32, away from the edges
// where JPEG smears colours. A wrong size ends the test, since the probes would then mean nothing.
void CheckQuarters(const TGraphic& graphic, bool clear, int side = 32) {
  REQUIRE(graphic.Size() == SIZE{side, side});
  const TBitmap drawn = Drawn(graphic);
  const int first = side / 4;
  const int second = 3 * side / 4;
  CheckNear(drawn.Pixel({first, first}), clRed);
  CheckNear(drawn.Pixel({second, first}), clLime);
  CheckNear(drawn.Pixel({first, second}), clBlue);
  CheckNear(drawn.Pixel({second, second}), clear ? kBackground : clWhite);
}

template <class T>
std::string Saved(const T& image) {
  TMemoryStream stream;
  image.SaveToStream(stream);
  return std::string(stream.Bytes());
}

// A RIFF chunk is a tag, a little-endian length, the data and a zero byte if the data is odd. The
// length does not count that byte: "Rad" gives length 3 but takes 12 bytes in all. Nested chunks
// count as data of the outer one, padding included.
std::string RiffChunk(std::string_view tag, const std::string& data) {
  const DWORD length = data.size();
  return std::string(tag).append(reinterpret_cast<const char*>(&length), sizeof length) + data +
         std::string(length % 2, '\0');
}

// Builds an animated cursor in memory from two icons of different size. The 32-pixel one comes
// first, so a test can tell by the size which frame was taken.
std::string AnimatedCursor() {
  const DWORD header[9] = {sizeof header, 2, 2, 0, 0, 0, 0, 10, 1};
  return RiffChunk("RIFF", "ACON" + RiffChunk("LIST", "INFO" + RiffChunk("INAM", "Rad")) +
                               RiffChunk("anih", {reinterpret_cast<const char*>(header), sizeof header}) +
                               RiffChunk("LIST", "fram" + RiffChunk("icon", Sample(L"clear.ico")) +
                                                     RiffChunk("icon", Sample(L"large.ico"))));
}

// Lets damage get past a PNG file's check sums.
std::string WithRightCrcs(std::string file) {
  // A chunk has 12 bytes besides its data: length, type and check sum, 4 each. The condition keeps
  // all reads inside the file and the subtraction below from wrapping round.
  for (std::size_t at = kPngSignature.size(); at + 12 <= file.size();) {
    const std::size_t length = _byteswap_ulong(*reinterpret_cast<const DWORD*>(&file[at]));
    // Damage may have hit the length itself. Nothing after such a chunk can be located, so the
    // rest stays as it is.
    if (length > file.size() - at - 12) break;
    // The check sum covers type and data but not the length, hence the start at 4 and the 4 extra
    // bytes. PNG stores numbers with the high byte first.
    const DWORD crc = _byteswap_ulong(crc32(0, reinterpret_cast<const Bytef*>(&file[at + 4]), length + 4));
    file.replace(at + 8 + length, sizeof crc, reinterpret_cast<const char*>(&crc), sizeof crc);
    at += length + 12;
  }
  return file;
}

TEST_CASE("every format is recognised by its content and drawn with its transparency") {
  for (const std::wstring_view name : kQuartered) {
    CAPTURE(name);
    CheckQuarters(*Load(Sample(name)).Graphic(), name.starts_with(L"clear"));
  }
  CheckQuarters(*Load(Sample(L"large.ico")).As<TIcon>(), true, 256);
  CheckQuarters(*Load(AnimatedCursor()).As<TIcon>(), true);
  CheckNear(Drawn(*Load(Sample(L"gray.jpg")).Graphic()).Pixel({}), RgbColor(80, 80, 80));
  // 60 % of the grey and 40 % of the background.
  CheckNear(Drawn(*Load(Sample(L"gray-alpha.png")).Graphic()).Pixel({}), RgbColor(48, 99, 99));
}

TEST_CASE("a PNG picture keeps its colour type and its pixels when it is written anew") {
  const std::pair<std::wstring_view, PngColorType> cases[] = {{L"gray.png", PngColorType::Gray},
                                                              {L"gray-alpha.png", PngColorType::GrayAlpha},
                                                              {L"solid.png", PngColorType::Rgb},
                                                              {L"clear.png", PngColorType::RgbAlpha},
                                                              {L"solid-palette.png", PngColorType::Palette},
                                                              {L"clear-palette.png", PngColorType::Palette}};
  for (const auto& entry : cases) {
    CAPTURE(entry.first);
    auto png = Load<TPngImage>(Sample(entry.first));
    CHECK(png.ColorType() == entry.second);
    // An unchanged picture is written back byte for byte. The encoder is therefore reached only
    // after a change, which the next lines make.
    CHECK(Saved(png) == Sample(entry.first));
    const TBitmap before = Drawn(png);

    constexpr RGBTRIPLE kGray{0x80, 0x80, 0x80};
    const bool indexed = entry.second == PngColorType::Palette;
    if (indexed) {
      // Greying every palette entry recolours the whole picture, while the other branch touches a
      // single pixel. That is why the last pixel is expected grey for solid-palette.png and
      // unchanged otherwise.
      png.SetPalette(std::vector(png.Palette().size(), kGray));
    } else {
      png.Scanline(0)[0] = kGray;
    }
    const auto copy = Load<TPngImage>(Saved(png));
    CHECK(copy.ColorType() == entry.second);
    CHECK(Drawn(copy).Pixel({}) != before.Pixel({}));
    CHECK(Drawn(copy).Pixel({}) == Drawn(png).Pixel({}));
    const POINT last{png.Width() - 1, png.Height() - 1};
    // The last pixel of clear-palette.png is transparent and shows the background before and
    // after, so a new palette must not drop the transparency.
    CHECK(Drawn(copy).Pixel(last) == (entry.first == L"solid-palette.png" ? clGray : before.Pixel(last)));
  }
}

TEST_CASE("a bitmap becomes a PNG, a JPEG, an icon or an image of a list") {
  auto bitmap = Load<TBitmap>(Sample(L"solid.bmp"));
  CheckQuarters(Load<TPngImage>(Saved(TPngImage(bitmap))), false);
  CheckQuarters(Load<TJpegImage>(Saved(TJpegImage(bitmap))), false);

  bitmap.Transparent = true;
  // White is the fourth quarter, so making it transparent turns the solid sample into a clear one.
  bitmap.TransparentColor = clWhite;
  CheckQuarters(bitmap, true);
  CheckQuarters(Load<TPngImage>(Saved(TPngImage(bitmap))), true);
  CheckQuarters(TIcon::FromBitmap(bitmap), true);
  // The temporary icon lives until the end of the statement, which keeps its handle valid while
  // CopyOf reads it.
  CheckQuarters(TIcon::CopyOf(TIcon::FromBitmap(bitmap).Handle(), 16), true, 16);

  TImageList list({16, 16});
  CHECK(list.Add(bitmap) == 0);
  CHECK(list.Add(Load<TPngImage>(Sample(L"gray-alpha.png"))) == 1);
  // An empty bitmap still takes a place, so that indexes stay in step with the calls. Its image
  // draws nothing.
  CHECK(list.Add(TBitmap()) == 2);
  CheckQuarters(list.GetBitmap(0), true, 16);
  // The partial transparency survives the list: 0.6 * 80 gives 48 for red, and 0.4 * 128 of the
  // teal adds 51 to green and blue.
  CheckNear(Drawn(list.GetBitmap(1)).Pixel({}), RgbColor(48, 99, 99));
  CHECK(Drawn(list.GetBitmap(2)).Pixel({}) == kBackground);
  CHECK_THROWS_AS(list.GetBitmap(3), EListError);
}

TEST_CASE("a picture reports each change, and a failed load is none") {
  int changes = 0;
  TPicture picture;
  picture.OnChange = [&] { ++changes; };
  const TempFolder folder;
  // A PNG under a .bmp name: the content decides the type, not the extension. The Cyrillic name
  // also needs the path to stay Unicode all the way.
  WriteBytes(folder / L"Зубчатка.bmp", Sample(L"solid.png"));
  picture.LoadFromFile(folder / L"Зубчатка.bmp");
  CHECK(picture.As<TPngImage>());

  TMemoryStream text("no picture");
  // The failed load must leave both the picture and the count alone, which the copy taken next and
  // the count of 1 confirm.
  CHECK_THROWS_AS(picture.LoadFromStream(text), EInvalidGraphic);
  const TPicture copy = picture;
  CHECK(changes == 1);
  picture.Clear();
  CHECK(picture.Empty());
  picture = copy;
  // Clearing and assigning add one each. The copy has kept its graphic through the Clear, or there
  // would be nothing to assign back.
  CHECK(changes == 3);
  CheckQuarters(*picture.Graphic(), false);
}

TEST_CASE("a file that is cut short or claims an absurd size is refused") {
  for (const std::wstring_view name : kQuartered) {
    CAPTURE(name);
    const std::string file = Sample(name);
    CHECK_THROWS_AS(Load(file.substr(0, file.size() / 5)), EInvalidGraphic);
  }
  std::string jpeg = Sample(L"solid.jpg");
  // Here nearly the whole image is present and just the tail is missing, yet the file must be
  // refused instead of being shown in part.
  CHECK_THROWS_AS(Load(jpeg.substr(0, jpeg.size() - 20)), EInvalidGraphic);

  const auto refused_as_too_large = [](const std::string& file) {
    return Thrown<EInvalidGraphic>([&] { Load(file); }) == L"Ungültige Grafik (too large)";
  };
  // Width and height of a PNG start at byte 16, after the 8-byte signature and the length and type
  // of the first chunk. 0xEA60 is 60,000. The check sum is put right, as otherwise it would be the
  // reason for the refusal. The suffix s keeps the zero bytes in the literal.
  CHECK(refused_as_too_large(WithRightCrcs(Sample(L"solid.png").replace(16, 8, "\0\0\xEA\x60\0\0\xEA\x60"s))));
  // In a JPEG the size follows the FF C0 marker after 5 bytes: the marker, a two-byte length and
  // the precision.
  CHECK(refused_as_too_large(jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xEA\x60\xEA\x60")));
  // In a BMP the size starts at 18, after the 14-byte file header and a 4-byte field, with the low
  // byte first.
  CHECK(refused_as_too_large(Sample(L"solid.bmp").replace(18, 8, "\x60\xEA\0\0\x60\xEA\0\0"s)));
}

TEST_CASE("damaged pictures") {
  const auto read = [](std::string_view file) { Load(file).Graphic()->Clone(); };
  for (const std::wstring_view name : {L"clear-palette.png", L"clear.png", L"solid-16bit-interlaced.png"}) {
    CAPTURE(name);
    FeedDamaged(Sample(name),
                [](std::string_view file) { Load<TPngImage>(WithRightCrcs(std::string(file))).Bitmap(); });
  }
  for (const std::wstring_view name : {L"solid.jpg", L"solid-progressive.jpg", L"solid-os2.bmp", L"solid-rle.bmp",
                                       L"solid-565.bmp", L"clear-animated.gif", L"solid.gif", L"clear.ico"}) {
    CAPTURE(name);
    FeedDamaged(Sample(name), read);
  }
  FeedDamaged(AnimatedCursor(), read);
}

TEST_CASE("pictures leave nothing behind") {
  // Read before the measurement starts, so that these strings do not count as something left
  // behind.
  const std::string files[] = {Sample(L"clear.png"), Sample(L"solid.jpg"), Sample(L"solid.bmp"), Sample(L"clear.ico"),
                               Sample(L"clear-animated.gif")};
  CheckNoLeaks([&] {
    TImageList list;
    for (const std::string& file : files) list.GetBitmap(list.Add(*Load(file).Graphic()));
  });
}

}  // namespace
}  // namespace bv::test
