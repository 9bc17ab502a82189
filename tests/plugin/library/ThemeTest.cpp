// The built library with a customer's theme files beside its host.
#include <algorithm>

#include "platform/core/ResourceFile.h"
#include "platform/graphics/Pixel.h"
#include "tests/plugin/library/Fixtures.h"
#include "tests/support/Theme.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

constexpr TColor kMappedWindow = RgbColor(0x10, 0x80, 0x40);
constexpr std::wstring_view kButtonBitmap[] = {L"BLUE_BUTTON_BMP"};

// What the screen shows of the error box of a newly loaded library.
TBitmap ErrorBox() {
  const Loaded loaded;
  loaded.Host.RaiseAlways(L"Kaputt");
  // Away from the button, which would light up.
  MoveMouseTo({0, 0});
  TBitmap screen;
  TTimer timer;
  timer.SetInterval(USER_TIMER_MINIMUM);
  timer.OnTimer = [&](TComponent&) {
    const HWND box = VisibleWindowOf();
    if (!box || GetForegroundWindow() != box) return;
    timer.SetEnabled(false);
    screen = CaptureWindow(box);
    PostMessageW(box, WM_CLOSE, 0, 0);
  };
  timer.SetEnabled(true);
  loaded.InitW();
  REQUIRE_FALSE(screen.Empty());
  return screen;
}

// The colour in the middle of the default button, which is the fifth of six frames.
TColor DefaultButtonFace(std::wstring_view style_file) {
  const TBitmap strip =
      TBitmap::FromResourceBytes(ResourceFile(style_file).Read(ResourceFile::kBitmap, kButtonBitmap[0]));
  return strip.Pixel({strip.Width() / 2, strip.Height() * 9 / 12});
}

bool HasColor(const TBitmap& screen, TColor color) {
  return std::ranges::any_of(screen.Pixels(), [color](RGBQUAD pixel) { return RgbColor(ColorOf(pixel)) == color; });
}

}  // namespace

TEST_CASE_FIXTURE(ThemeFiles, "the theme files restyle the library's box, and leave the host's colours alone") {
  const TBitmap plain = ErrorBox();
  const DWORD system_window = GetSysColor(COLOR_WINDOW);

  WriteBytes(MapFile, "[Colormap]\r\nCOLOR_WINDOW=0x408010\r\n");
  WriteBytes(StyleFile, RecoloredStyle(kButtonBitmap));
  const TBitmap themed = ErrorBox();
  for (const TColor color : {kMappedWindow, DefaultButtonFace(StyleFile)}) {
    CHECK(HasColor(themed, color));
    CHECK_FALSE(HasColor(plain, color));
  }

  const Loaded loaded;
  CHECK(GetSysColor(COLOR_WINDOW) == system_window);
}

}  // namespace bv::test
