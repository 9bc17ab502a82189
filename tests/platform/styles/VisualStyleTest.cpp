/*
 * Builds small style files on the fly, applies them and compares what gets drawn with rows of
 * letters. Dib encodes such rows as a bitmap resource, StyleFixture packs it with an ini text into
 * a copy of a blank library and makes the result the applied style, and Drawn paints a part on
 * white and translates the pixels back into letters. The applied style is global state, so the
 * fixture takes it away again when a test ends. One test uses the system's own style file instead,
 * and the last one feeds damaged files.
 */
#include <algorithm>
#include <map>

#include "platform/graphics/Dib.h"
#include "platform/styles/VisualStyle.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

// Pictures are written as rows of letters. '.' is what the tests draw over, and 'h' is red over it at half opacity.
using Rows = std::vector<std::string>;
// The colours must differ from one another, since Drawn looks letters up by colour. 'h' has 127 in
// green and blue because an opacity of 128 out of 255 leaves 127 parts of the white below.
const std::map<char, TColor> kInks = {
    {'.', clWhite},
    {'r', clRed},
    {'g', clLime},
    {'b', clBlue},
    {'k', clBlack},
    {'m', clFuchsia},
    {'h', RgbColor(255, 127, 127)},
};

// T has to be named when an array or a string view is passed, because it cannot be deduced through
// the conversion to a span.
template <class T>
std::string BytesOf(std::span<const T> values) {
  return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

// A bitmap resource. With alpha, '.' is transparent.
std::string Dib(const Rows& rows, bool alpha = false) {
  // The width comes from the first row, so all rows must be equally long. Top-down order lets the
  // rows be stored as they are written.
  const BITMAPINFO info = TopDownDibInfo({static_cast<LONG>(rows[0].size()), static_cast<LONG>(rows.size())});
  std::vector<RGBQUAD> pixels;
  for (const std::string& row : rows) {
    for (const char ink : row) {
      // 'h' is stored as pure red; its paler colour in the table arises only when it is blended
      // with white.
      const COLORREF rgb = ColorToRGB(ink == 'h' ? clRed : kInks.at(ink));
      const BYTE opacity = !alpha || ink == '.' ? 0 : ink == 'h' ? 128 : 255;
      // RGBQUAD starts with blue, hence the reversed order of the channels.
      pixels.push_back({GetBValue(rgb), GetGValue(rgb), GetRValue(rgb), opacity});
    }
  }
  // A bitmap resource has no file header: it begins with the info header, and the pixels follow
  // directly.
  return BytesOf(std::span(&info.bmiHeader, 1)) + BytesOf<RGBQUAD>(pixels);
}

class StyleFixture {
 public:
  // Runs before the members are destroyed, so the style is no longer applied when style_ goes
  // away.
  ~StyleFixture() { ApplyStyle(nullptr); }

  void Write(std::wstring_view text, const std::map<std::wstring, std::string>& bitmaps) {
    WriteBytes(Path, ReadBytes(BesideProgram(L"Blank.dll")));
    // FALSE keeps the resources that the blank library already has; the new ones are added to
    // them.
    const HANDLE update = BeginUpdateResourceW(Path.c_str(), FALSE);
    const auto add = [update](const wchar_t* type, const wchar_t* name, std::string bytes) {
      REQUIRE(UpdateResourceW(update, type, name, 0, bytes.data(), bytes.size()));
    };
    // A list of names, each ended by a null. The array's own terminator is part of the span and
    // supplies the additional null that ends the list. Only the first name gets a text.
    add(L"FILERESNAMES", MAKEINTRESOURCEW(1), BytesOf<wchar_t>(L"FIRST_INI\0SECOND_INI\0"));
    add(L"TEXTFILE", L"FIRST_INI", BytesOf<wchar_t>(text));
    for (const auto& [name, bytes] : bitmaps) add(RT_BITMAP, name.c_str(), bytes);
    REQUIRE(EndUpdateResourceW(update, FALSE));
  }

  void Apply(const std::wstring& path, int pixels_per_inch = 96) {
    // The old style must be withdrawn first, because emplace destroys it before building the new
    // one. If that constructor throws, no style is applied.
    ApplyStyle(nullptr);
    ApplyStyle(&style_.emplace(path, pixels_per_inch));
  }

  // A style whose `section` has these properties and the one picture.
  void ApplyOne(std::wstring_view section, std::wstring_view properties, const std::string& dib) {
    // The given properties come last, so they can override ImageFile or open further sections. The
    // resource name is the path in capitals with backslash and dot turned into underscores:
    // Blue\a.bmp is found as BLUE_A_BMP.
    Write(Concat({L"\xFEFF[", section, L"]\r\nBgType = imagefile ; remark\r\nImageFile = Blue\\a.bmp\r\n", properties}),
          {{L"BLUE_A_BMP", dib}});
    Apply(Path);
  }

  // Must stay ahead of Path, which is initialized from it.
  TempFolder Folder;
  const std::wstring Path = Folder / L"Sample.msstyles";

 private:
  std::optional<VisualStyle> style_;
};

// The rows joined by '/'; empty when the part is not drawn.
std::string Drawn(StyledPart part, StyledLook look, SIZE size) {
  TBitmap page(size);
  {
    // The inner scope ends the canvas before the pixels are read.
    BitmapCanvas canvas(page);
    canvas.Fill(RectAt({}, size), clWhite);
    if (!DrawStyledPart(canvas, part, look, RectAt({}, size))) return {};
  }
  std::string text;
  for (int y = 0; y < size.cy; ++y) {
    if (y > 0) text += '/';
    for (int x = 0; x < size.cx; ++x) {
      const auto ink = std::ranges::find(kInks, page.Pixel({x, y}), [](const auto& entry) { return entry.second; });
      text += ink == kInks.end() ? '?' : ink->first;
    }
  }
  return text;
}

TEST_CASE_FIXTURE(StyleFixture, "a picture is sized and made transparent as its properties say") {
  // Margins are given as left, right, top, bottom. In the first row the k columns and the top row
  // keep their size, while "rg" stretches from 2 to 4 pixels and the lower row from 1 to 2. Tiling
  // fills the 5 pixels between the margins with rgrgr. Margins of 2 and 2 in a width of 2 get one
  // pixel each. TrueSize centres the picture. Without a TransparentColor, fuchsia is the colour
  // left out.
  const struct {
    const wchar_t* Properties;
    std::string Picture;
    SIZE Size;
    std::string Expected;
  } cases[] = {
      {L"SizingMargins = 1, 1, 1, 0", Dib({"kkkk", "krgb"}), {6, 3}, "kkkkkk/krrggb/krrggb"},
      {L"SizingMargins = 1 1 0 0\nSizingType = Tile", Dib({"krgb"}), {7, 1}, "krgrgrb"},
      {L"SizingMargins = 2, 2, 0, 0", Dib({"krgbm"}), {2, 1}, "km"},
      {L"SizingMargins = 9, 9, -1, 0", Dib({"rg"}), {4, 1}, "rggg"},
      {L"SizingType = TrueSize", Dib({"rg"}), {4, 3}, "..../.rg./...."},
      {L"", Dib({"rm"}), {2, 1}, "rm"},
      {L"Transparent = True", Dib({"rm"}), {2, 1}, "r."},
      {L"Transparent = True\nTransparentColor = 255 0 0", Dib({"rm"}), {2, 1}, ".m"},
      {L"", Dib({"b.h"}, true), {3, 1}, "b.h"},
  };
  for (const auto& [properties, picture, size, expected] : cases) {
    CAPTURE(properties);
    ApplyOne(L"Progress.Bar", properties, picture);
    CHECK(Drawn(StyledPart::ProgressTrack, {}, size) == expected);
  }
}

TEST_CASE_FIXTURE(StyleFixture, "each state has its frame, or that of the nearest state") {
  using enum StyledState;
  const auto frames = [](StyledPart part, bool checked) {
    std::string inks;
    for (const auto state : {Normal, Hot, Pressed, Disabled, Default}) inks += Drawn(part, {state, checked}, {1, 1});
    return inks;
  };
  // The pictures have one pixel per frame, so each letter of the result names the frame that a
  // state took.
  ApplyOne(L"button.pushbutton", L"ImageCount = 5\nImageLayout = Vertical", Dib({"r", "g", "b", "k", "m"}));
  CHECK(frames(StyledPart::PushButton, false) == "rgbkm");
  ApplyOne(L"Button.RadioButton", L"ImageCount = 8", Dib({"rgbkmkgb"}));
  // Eight frames are four unchecked ones followed by four checked ones. Neither group has one for
  // Default, which falls back to Normal: r and m.
  CHECK(frames(StyledPart::RadioButton, false) == "rgbkr");
  CHECK(frames(StyledPart::RadioButton, true) == "mkgbm");
  ApplyOne(L"Toolbar.Button", L"ImageCount = 6", Dib({"rgbkm."}));
  // With six frames the last two are checked normal and checked hot. Pressed and disabled share
  // the unchecked frames b and k, and Default takes the checked normal one.
  CHECK(frames(StyledPart::ToolButton, true) == "m.bkm");
  ApplyOne(L"Header", L"ImageCount = 2", Dib({"rg"}));
  // Two frames cover only Normal and Hot; the other states use the first.
  CHECK(frames(StyledPart::HeaderItem, false) == "rgrrr");
}

TEST_CASE_FIXTURE(StyleFixture, "a state inherits properties, and what the style leaves out is not drawn") {
  ApplyOne(
      L"Button.PushButton",
      L"ContentMargins = 1, 2, 3, 4\n[Button.PushButton(Disabled)]\nTextColor = 1 2 3\n[Globals]\nTextColor = 4 5 6",
      Dib({"r"}));
  // The disabled state has its own section. Hot finds no TextColor in its state or its part and
  // ends at [Globals].
  CHECK(StyledTextColor(StyledPart::PushButton, {StyledState::Disabled}) == RgbColor(1, 2, 3));
  CHECK(StyledTextColor(StyledPart::PushButton, {StyledState::Hot}) == RgbColor(4, 5, 6));
  // Left 1, right 2, top 3, bottom 4: 10 + 1, 10 + 3, 30 - 2, 30 - 4.
  CHECK(StyledContentRect(StyledPart::PushButton, {10, 10, 30, 30}) == RECT{11, 13, 28, 26});

  CHECK_FALSE(HasStyledPart(StyledPart::CheckBox));
  CHECK_FALSE(StyledTextColor(StyledPart::CheckBox, {}));
  CHECK(Drawn(StyledPart::CheckBox, {}, {1, 1}).empty());
  ApplyStyle(nullptr);
  CHECK_FALSE(HasStyledPart(StyledPart::PushButton));
}

TEST_CASE_FIXTURE(StyleFixture, "a real style gives every part, in the size for the resolution") {
  // Between two sizes the smaller one wins: 130 gives 16, not the 20 of 144. Below the smallest,
  // 72 still gives 13.
  for (const auto& [pixels_per_inch, box] : {std::pair{72, 13}, {96, 13}, {130, 16}, {144, 20}}) {
    Apply(SystemStyleFile(), pixels_per_inch);
    CHECK(StyledPartSize(StyledPart::CheckBox) == SIZE{box, box});
  }
  using enum StyledPart;
  for (const auto part : {PushButton, CheckBox, RadioButton, ProgressTrack, ProgressFill, HeaderItem, ToolButton}) {
    CHECK(HasStyledPart(part));
  }
  CHECK(StyledTextColor(PushButton, {StyledState::Disabled}) == RgbColor(166, 166, 166));
  CheckNoLeaks([] { Drawn(PushButton, {}, {20, 10}); });
}

TEST_CASE_FIXTURE(StyleFixture, "a missing or damaged style is refused") {
  // Nothing has been written to Path yet, so this is the missing file. The next line has a file,
  // but one without the resources of a style.
  CHECK_THROWS(Apply(Path));
  CHECK_THROWS(Apply(BesideProgram(L"Blank.dll")));
  CHECK_THROWS(ApplyOne(L"Progress.Bar", L"ImageFile = missing.bmp", Dib({"r"})));
  // One pixel cannot be divided into two frames.
  CHECK_THROWS(ApplyOne(L"Progress.Bar", L"ImageCount = 2", Dib({"r"})));
  // Keeps the 40 bytes of the header and 10 of the 16 bytes of pixels.
  CHECK_THROWS(ApplyOne(L"Progress.Bar", L"", Dib({"rg", "bk"}).substr(0, 50)));

  // Covers much of the reader in one file: pictures chosen by resolution, frames, transparency,
  // margins, one bitmap with alpha and a part that inherits from its class.
  Write(
      L"[Button]\nBgType=ImageFile\nImageFile1=a.bmp\nImageFile2=b.bmp\nMinDpi2=96\nImageCount=2\nTransparent=True\n"
      L"SizingMargins=1,1,1,1\nTextColor=1 2 3\n[Button.CheckBox]\nSizingType=TrueSize\nImageFile=a.bmp",
      {{L"A_BMP", Dib({"rgbm", "kkkk"})}, {L"B_BMP", Dib({"r.hb", "gggg", "bbbb"}, true)}});
  // The intact bytes are read once before the rounds start, as each round overwrites the file at
  // Path.
  FeedDamaged(ReadBytes(Path), [this](std::string_view file) {
    WriteBytes(Path, file);
    Apply(Path);
    Drawn(StyledPart::PushButton, {StyledState::Hot}, {7, 5});
    Drawn(StyledPart::CheckBox, {}, {1, 5});
  });
}

}  // namespace
}  // namespace bv::test
