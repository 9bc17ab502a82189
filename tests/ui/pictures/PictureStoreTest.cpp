/*
 * Checks the store of named pictures, the theme library that can replace them, and the bitmaps,
 * icon and cursors in the program's resources. Named asks the store for a picture and FileOf turns
 * it back into bytes, which are compared with the built-in resource to see which source won.
 * Themed puts a library file beside the program and restarts the image module, because the store
 * is shared by all tests. Its destructor takes both back, so later tests see built-in pictures
 * again.
 */
#include <algorithm>
#include <map>
#include <ranges>

#include "platform/graphics/Icon.h"
#include "tests/support/Files.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"
#include "tests/ui/pictures/PromisedPictures.h"
#include "ui/theming/BImageModule.h"
#include "ui/theming/NamedPictureList.h"

namespace bv::test {
namespace {

// An unknown name passes as well, since the store then hands out its error picture. Tests that
// care check HasNamedPicture or the bytes.
TPngImage Named(std::string_view name) {
  TPicture picture;
  GetNamedPicture(name, picture);
  REQUIRE(picture.As<TPngImage>());
  return *picture.As<TPngImage>();
}

std::string FileOf(const TPngImage& png) {
  TMemoryStream stream;
  png.SaveToStream(stream);
  return std::string(stream.Bytes());
}

std::string_view BuiltInFile(const wchar_t* name) { return ResourceBytes(ThisModule(), RT_RCDATA, name); }

// Gives this program a theme library for the length of a test.
class Themed {
 public:
  ~Themed() {
    // The file goes before the restart, so that the new store cannot find it.
    DeleteFileW(path_.c_str());
    EmptyStore();
  }

  void Install(std::string_view library) {
    WriteBytes(path_, library);
    EmptyStore();
  }

  const std::string Sample = ReadBytes(BesideProgram(L"Theme.dll"));

 private:
  static void EmptyStore() {
    EndImageModule();
    StartImageModule();
  }

  const std::wstring path_ = BesideProgram(L"ui-picturestheme.dll");
};

TEST_CASE("every promised picture is there in its size, and no two built-in ones look the same") {
  // Stands outside both loops, so equal pictures are found across sizes too. The keys are views
  // into the program's resources, not copies.
  std::map<std::string_view, std::string_view> names_by_file;
  for (const auto& [size, names] : kPromisedPictures) {
    for (const auto word : std::views::split(names, ' ')) {
      const std::string_view name(word.begin(), word.end());
      CAPTURE(name);
      REQUIRE(HasNamedPicture(name));
      const TPngImage png = Named(name);
      CHECK(png.Size() == size);
      // A picture is blank when every pixel has alpha 0, whatever its colours.
      const bool blank = std::ranges::none_of(png.Bitmap().Pixels(), &RGBQUAD::rgbReserved);
      CHECK(blank == (name == "imgLeer" || name == "imgDummyHeight"));
      // For bytes already in the map, emplace keeps the earlier entry and returns it, so its name
      // differs from the current one and the check fails.
      CHECK(names_by_file.emplace(BuiltInFile(AnsiToWide(name).c_str()), name).first->second == name);
    }
  }
  TNamedPictureList list;
  list.LoadPicturesOfForm<TfrmImageModule>();
  // The promised table holds 238 names, so this also finds a picture that the form has and the
  // table lacks. Adding a picture means changing both.
  CHECK(list.Count() == 238);
}

TEST_CASE("names ignore case, and an unknown one gives the error picture") {
  CHECK(FileOf(Named("IMGCOPY")) == BuiltInFile(L"imgCopy"));
  CHECK_FALSE(HasNamedPicture("imgNoSuchThing"));
  CHECK(FileOf(Named("imgNoSuchThing")) == BuiltInFile(L"imgError"));
  CHECK(FileOf(Named("")) == BuiltInFile(L"imgError"));
}

TEST_CASE_FIXTURE(Themed, "the theme library replaces pictures without being run") {
  Install(Sample);
  CHECK(HasNamedPicture("imgbauteil_32"));
  CHECK(Named("imgSave").Bitmap().Pixel({0, 0}) == clLime);
  // A theme can replace pictures but adds no names.
  CHECK_FALSE(HasNamedPicture("imgOnlyInTheme"));
  // The theme's DllMain would set this variable; a result of 0 means that it does not exist, so
  // the library was read as data.
  CHECK(GetEnvironmentVariableW(L"THEME_CODE_RAN", nullptr, 0) == 0);

  SUBCASE("a damaged one costs neither the built-in picture nor those after it") {
    CHECK(FileOf(Named("imgPrinter")) == BuiltInFile(L"imgPrinter"));
    CHECK(Named("imgMail").Bitmap().Pixel({0, 0}) == clLime);
  }
}

TEST_CASE_FIXTURE(Themed, "a damaged theme library never costs a picture") {
  FeedDamaged(Sample, [this](std::string_view library) {
    Install(library);
    for (const char* name : {"imgSave", "imgPrinter", "imgMail"}) CHECK_NOTHROW(Named(name));
    CHECK(HasNamedPicture("imgBauteil_32"));
  });
}

TEST_CASE_FIXTURE(Themed, "a resource whose name is damaged does not hide those after it") {
  // The names are sorted, and each follows its length.
  std::string library = Sample;
  // The search string needs its length of 11, because it contains zero bytes. The byte after the 7
  // is the upper half of the length, which thus grows from 7 to 0x7F07 and reaches far beyond the
  // name. IMGSAVE sorts after IMGMAIL and must still be found.
  library[library.find(std::string("\7\0I\0M\0G\0M\0A", 11)) + 1] = '\x7F';
  Install(library);
  CHECK(FileOf(Named("imgMail")) == BuiltInFile(L"imgMail"));
  CHECK(Named("imgSave").Bitmap().Pixel({0, 0}) == clLime);
}

TEST_CASE("a list replaces a picture only by another, and fails without an error picture") {
  TNamedPictureList list;
  list.AddNamedPicture("One", BuiltInFile(L"imgInfo_64"));
  // The new picture takes the place of the old one while the entry keeps its first spelling,
  // "One". The call with no picture then changes nothing, so the 12 by 12 picture remains.
  list.AddNamedPicture("ONE", BuiltInFile(L"imgSearch_12"));
  list.AddNamedPicture("one", std::nullopt);
  CHECK(list.Count() == 1);
  CHECK(list.FindNamedPicture("oNe")->PictureName == "One");

  TPicture picture;
  list.GetPicture("one", picture);
  CHECK(picture.Size() == SIZE{12, 12});
  // This list holds no imgError, so there is nothing to fall back on as the store does.
  CHECK(Thrown([&] { list.GetPicture("Two", picture); }) ==
        L"TNamedPictureList.GetPicture: Two can not find any Pictures");
}

TEST_CASE("the shields are drawn transparent") {
  for (const auto& [name, size] : {std::pair{L"LMDBMPSHIELD_BIG", 32}, {L"LMDBMPSHIELD_SMALL", 16}}) {
    const TBitmap shield = TBitmap::FromResource(ThisModule(), name);
    REQUIRE(shield.Size() == SIZE{size, size});
    TBitmap page(shield.Size());
    {
      BitmapCanvas canvas(page);
      canvas.Fill(RectAt({}, page.Size()), clRed);
      shield.Draw(canvas, {});
    }
    // A point near the lower left corner lies outside the shield, (4, 30) in the large one, and
    // must show the red page. The next point lies inside it.
    CHECK(page.Pixel({size / 8, size - 2}) == clRed);
    CHECK(page.Pixel({size / 3, size / 3}) == RgbColor(0x1B, 0x6A, 0xC9));
  }
}

TEST_CASE("the icon loads, and the cursors have their hot spots") {
  CHECK(TIcon::FromResource(ThisModule(), L"MAINICON", 48).Size() == SIZE{48, 48});
  const std::pair<const wchar_t*, POINT> cursors[] = {
      {L"RELATEDINFO", {0, 0}}, {L"CLOSEDHAND", {15, 16}}, {L"OPENHAND", {15, 16}}};
  for (const auto& [name, hot_spot] : cursors) {
    ICONINFO info{};
    REQUIRE(GetIconInfo(LoadCursorW(ThisModule(), name), &info));
    // GetIconInfo creates both bitmaps for the caller, who has to delete them.
    const UniqueGdi<HBITMAP> mask(info.hbmMask);
    const UniqueGdi<HBITMAP> color(info.hbmColor);
    CHECK(POINT{static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)} == hot_spot);
  }
}

}  // namespace
}  // namespace bv::test
