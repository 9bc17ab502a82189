#include "platform/core/ResourceFile.h"
#include "tests/support/Test.h"
#include "tests/support/Theme.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

constexpr COLORREF kMappedFace = RGB(0x10, 0x80, 0x40);
constexpr std::string_view kColorMap = "[Colormap]\r\nCOLOR_BTNFACE=0x408010\r\n";

// This program as a host with the library loaded.
class Host : public ThemeFiles {
 public:
  ~Host() { End(); }

  void Load() {
    library_.Reset(LoadLibraryW(BesideProgram(L"Themed.dll").c_str()));
    REQUIRE(library_);
    Call<void>("Start");
    started_ = true;
  }
  void End() {
    if (std::exchange(started_, false)) Call<void>("End");
  }

  template <class Result, class... Args>
  Result Call(const char* name, Args... args) {
    return FindExport<Result (*)(Args...)>(library_.Get(), name)(args...);
  }
  DWORD ColorInside(int index) { return Call<DWORD>("SysColor", index); }

  COLORREF FilledInside(HBRUSH brush) {
    TBitmap page({1, 1});
    const RECT all{0, 0, 1, 1};
    CHECK(Call<int>("Fill", BitmapCanvas(page).Handle(), &all, brush) != 0);
    return ColorToRGB(page.Pixel({}));
  }

  TBitmap ControlsInside() {
    const HWND form = Call<HWND>("ShowControls");
    REQUIRE(PumpUntil([form] { return GetForegroundWindow() == form; }));
    return CaptureWindow(form);
  }

 private:
  UniqueModule library_;
  bool started_ = false;
};

// A picture that one of the library's controls is to show: which frame of which bitmap, and how much of it.
struct ExpectedPicture {
  int Top;
  std::wstring_view Bitmap;
  int Frame;
  int Frames;
  SIZE Corner;
};

constexpr ExpectedPicture kPictures[] = {
    {10, L"BLUE_BUTTON_BMP", 3, 6, {8, 8}},
    {40, L"BLUE_CHECKBOX_13PX_BMP", 4, 20, {13, 13}},
    {70, L"BLUE_RADIOBUTTON_13PX_BMP", 4, 8, {13, 13}},
    {100, L"BLUE_PROGRESS_CHUNK_HORIZONTAL_BMP", 0, 1, {8, 8}},
    {130, L"BLUE_HEADER_ITEM_BMP", 0, 12, {2, 9}},
    {160, L"BLUE_TOOLBAR_BUTTONS_BMP", 4, 8, {3, 13}},
};

std::string CustomerStyle() {
  std::vector<std::wstring_view> bitmaps;
  for (const ExpectedPicture& picture : kPictures) bitmaps.push_back(picture.Bitmap);
  return RecoloredStyle(bitmaps);
}

// As it looks over the mapped colour.
TBitmap FrameOf(const ResourceFile& style, const ExpectedPicture& picture) {
  const TBitmap strip = TBitmap::FromResourceBytes(style.Read(ResourceFile::kBitmap, picture.Bitmap));
  TBitmap page({strip.Width(), strip.Height() / picture.Frames});
  BitmapCanvas canvas(page);
  canvas.Fill(RectAt({}, page.Size()), RgbColor(kMappedFace));
  strip.Draw(canvas, {0, -picture.Frame * page.Height()});
  return page;
}

// Whether the top left `size` pixels of `picture` are to be seen anywhere in `area` of `screen`.
bool Shows(const TBitmap& screen, const RECT& area, const TBitmap& picture, SIZE size) {
  const auto shows_at = [&](int left, int top) {
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        if (screen.Pixel({left + x, top + y}) != picture.Pixel({x, y})) return false;
      }
    }
    return true;
  };
  for (int top = area.top; top + size.cy <= area.bottom; ++top) {
    for (int left = area.left; left + size.cx <= area.right; ++left) {
      if (shows_at(left, top)) return true;
    }
  }
  return false;
}

void CheckControls(const TBitmap& screen, std::wstring_view style_file, bool styled) {
  CHECK(screen.Pixel({2, 2}) == RgbColor(kMappedFace));
  const ResourceFile style(style_file);
  for (const ExpectedPicture& picture : kPictures) {
    CAPTURE(picture.Bitmap);
    CHECK(Shows(screen, RectAt({10, picture.Top}, {100, 24}), FrameOf(style, picture), picture.Corner) == styled);
  }
}

TEST_CASE_FIXTURE(Host, "without a readable colour map the library sees the system's colours") {
  UniqueHandle lock;
  SUBCASE("missing") {}
  SUBCASE("locked") { lock = TryOpenFile(MapFile, FileMode::Create); }
  Load();
  for (int index = 0; index < 39; ++index) CHECK(ColorInside(index) == GetSysColor(index));
}

TEST_CASE_FIXTURE(Host, "a colour map changes the colours inside the library until it ends, and never the host's") {
  const DWORD system_face = GetSysColor(COLOR_BTNFACE);
  const std::string map = std::string(kColorMap) + "COLOR_HOTLIGHT2=255\r\nCOLOR_WINDOW=white\r\n[Colormap]\r\nX=1\r\n";
  WriteBytes(MapFile, map);
  Load();
  SUBCASE("read once") {}
  SUBCASE("read twice") { Call<void>("LoadTheme", L"Missing.msstyles"); }

  const std::pair<int, DWORD> expected[] = {
      {COLOR_BTNFACE, kMappedFace}, {31, 0x713800}, {33, 0x74E7F9}, {37, 255}, {38, 0xFF},
  };
  for (const auto& [index, color] : expected) CHECK(ColorInside(index) == color);
  for (const int index : {COLOR_WINDOW, COLOR_HIGHLIGHT, 39, -1}) CHECK(ColorInside(index) == GetSysColor(index));
  CHECK(GetSysColor(COLOR_BTNFACE) == system_face);

  const UniqueGdi<HBRUSH> reference(CreateSolidBrush(0x80000000 | COLOR_BTNFACE));
  CHECK(FilledInside(reference.Get()) == kMappedFace);
  End();
  CHECK(ColorInside(COLOR_BTNFACE) == system_face);
  CHECK(FilledInside(reference.Get()) == RGB(COLOR_BTNFACE, 0, 0));
  CHECK(ReadBytes(MapFile) == map);
}

TEST_CASE_FIXTURE(Host, "FillRect resolves colour references and leaves other brushes to the system") {
  WriteBytes(MapFile, kColorMap);
  Load();
  const std::pair<COLORREF, COLORREF> cases[] = {
      {0x8000001F, 0x713800}, {0x8000000F, kMappedFace}, {0x123456, 0x123456}, {PALETTERGB(1, 2, 3), RGB(1, 2, 3)}};
  for (const auto& [brush_color, painted] : cases) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(brush_color));
    CHECK(FilledInside(brush.Get()) == painted);
  }
  CHECK(FilledInside(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)) == GetSysColor(COLOR_BTNFACE));
}

TEST_CASE_FIXTURE(Host, "the library's controls are drawn from the style, and the host's windows are not") {
  WriteBytes(MapFile, kColorMap);
  WriteBytes(StyleFile, CustomerStyle());
  Load();
  CheckControls(ControlsInside(), StyleFile, true);

  const auto own_form = CreateScoped<TForm>();
  own_form->SetBounds(400, 100, 200, 100);
  ShowAndWait(*own_form);
  CHECK(CaptureClient(*own_form).Pixel({2, 2}) == RgbColor(GetSysColor(COLOR_BTNFACE)));
}

TEST_CASE_FIXTURE(Host, "a damaged style leaves the library unstyled but does not cost the colour map") {
  WriteBytes(MapFile, kColorMap);
  const TempFolder folder;
  const std::wstring sound_style = folder / L"Sound.msstyles";
  WriteBytes(sound_style, CustomerStyle());
  WriteBytes(StyleFile, ReadBytes(sound_style).substr(0, 100000));
  Load();
  CheckControls(ControlsInside(), sound_style, false);

  // A name with a backslash further on is a path.
  Call<void>("LoadTheme", sound_style.c_str());
  CheckControls(ControlsInside(), sound_style, true);
}

}  // namespace
}  // namespace bv::test
