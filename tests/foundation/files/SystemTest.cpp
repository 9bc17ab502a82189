/*
 * Tests what the foundation takes from Windows, such as the Internet Explorer version, data
 * execution prevention, error texts and fonts, along with setting properties by name and greying
 * pictures. The start-up checks act on a whole process, so they run in child.exe and are judged by
 * its exit code and by the message box it shows. That test changes a machine-wide registry value
 * and restores it at its end.
 */
#include <algorithm>

#include "foundation/DataExecutionPrevention.h"
#include "foundation/WideRegistry.h"
#include "foundation/_4System.h"
#include "platform/core/Component.h"
#include "platform/core/Property.h"
#include "platform/core/Stream.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PngImage.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

struct Sample : TComponent {
  const Property* FindProperty(std::string_view name) const override {
    // Color and Flat can be reached as ordinal numbers. Caption is a text and serves as the
    // property that the ordinal functions must leave alone.
    static constexpr Property kPublished[] = {Publish<&Sample::Color>("Color"), Publish<&Sample::Flat>("Flat"),
                                              Publish<&Sample::Caption>("Caption")};
    return LookUpProperty(kPublished, name, nullptr);
  }

  TColor Color = clRed;
  bool Flat = false;
  std::wstring Caption;
};

void SetIEVersion(std::wstring_view version) {
  RegWideWrite(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Internet Explorer", L"Version", version);
}

// Confirms the box that the process shows and returns its text; empty when the process ends without one.
std::wstring ConfirmRefusal(const Process& process) {
  // The wait is also the pause between two looks for the box, and it ends the loop once the
  // process is gone.
  while (WaitForSingleObject(process.Handle(), 10) == WAIT_TIMEOUT) {
    const HWND box = FindWindowW(nullptr, L"VELTRIX-CODEXON");
    // A box that is not visible yet may still lack its text, so the loop looks again.
    if (!box || !IsWindowVisible(box)) continue;
    constexpr int kTextId = 0xFFFF;
    wchar_t text[200] = {};
    GetDlgItemTextW(box, kTextId, text, std::size(text));
    // Posted rather than sent, so the test does not wait for the other process to handle it.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return text;
  }
  return {};
}

}  // namespace

TEST_CASE("the start-up check ends a process without a recent Internet Explorer") {
  constexpr std::wstring_view kRefusal =
      L"You need a newer Version of Internet Explorer installed\r\nto this operating system to run VELTRIX-CODEXON";
  const struct {
    std::wstring_view Version, Short, Box;
    // A child that starts normally exits with 42, and a refused one with 0. Short is the version
    // cut to four characters: "6.0.2900.5512" gives "6.0.".
    DWORD ExitCode;
  } cases[] = {{L"6.0.2900.5512", L"6.0.", L"", 42}, {L"4.72.3110.8", L"4.72", kRefusal, 0}, {L"", L"", kRefusal, 0}};
  // The installed version is read as this line runs, before the loop overwrites it, and is put
  // back even if a check throws.
  const ScopeExit restore([installed = GetIEVersion(true)] { SetIEVersion(installed); });
  for (const auto& c : cases) {
    CAPTURE(c.Version);
    SetIEVersion(c.Version);
    CHECK(GetIEVersion(false) == c.Short);
    Process child(BesideProgram(L"child.exe"));
    CHECK(ConfirmRefusal(child) == c.Box);
    CHECK(child.Wait() == c.ExitCode);
  }
}

TEST_CASE("a program gets data execution prevention at its start, and a refused switch is reported") {
  // The exit code is 1 only if the policy was off before StartModules and on after it.
  CHECK(Process(BesideProgram(L"child.exe"), L"--dep").Wait() == 1);
  // This program is linked to have it for good.
  CHECK_FALSE(SetDEPEnabled(false));
}

TEST_CASE("the last error as text") {
  const auto text_of = [](DWORD error) {
    SetLastError(error);
    return LastErrorText();
  };
  CHECK(text_of(0) == L"");
  CHECK(text_of(2) == L"\r\nMessage: " + SysErrorMessage(2) + L", ErrorCode = 0x00000002");
  // A code for which the system has no text leaves out the message part; the number always has
  // eight digits.
  CHECK(text_of(0x2ABCDEF) == L"\r\nErrorCode = 0x02ABCDEF");
}

TEST_CASE("ordinal properties by name") {
  Sample sample;
  CHECK(GetOrdPropByName(&sample, "color") == 0x0000FF);
  // Windows keeps red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
  SetOrdPropByName(&sample, "Color", 0xFF0000);
  // Color is not a bool, so this call must do nothing; otherwise the blue set above would be lost.
  SetBoolPropByName(&sample, "Color", true);
  CHECK(sample.Color == clBlue);
  SetBoolPropByName(&sample, "Flat", true);
  CHECK(GetOrdPropByName(&sample, "Flat") == 1);
  SetOrdPropByName(&sample, "Flat", 0);
  CHECK_FALSE(sample.Flat);

  // Setting a property of another type, or on no object, is ignored, and reading one gives -1.
  SetOrdPropByName(&sample, "Caption", 1);
  SetOrdPropByName(nullptr, "Color", 1);
  CHECK(GetOrdPropByName(&sample, "Caption") == -1);
  CHECK(GetOrdPropByName(&sample, "Missing") == -1);
  CHECK(GetOrdPropByName(nullptr, "Color") == -1);
}

TEST_CASE("the system's fonts") {
  // Windows reads cbSize to learn which layout the caller uses, so it must be set before the call.
  NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
  REQUIRE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  TFont font;
  font.SetName(L"Mine");
  font.SetColor(clRed);
  // An unknown kind leaves the font as it was.
  GetSystemUIFont(UiFontKind{5}, font);
  CHECK(font.Name() == L"Mine");
  GetSystemUIFont(UiFontKind::Menu, font);
  CHECK(font.Name() == std::wstring(metrics.lfMenuFont.lfFaceName));
  CHECK(font.Height() == metrics.lfMenuFont.lfHeight);
  // The colour is not part of the system's font and must survive the change.
  CHECK(font.Color() == clRed);

  const auto families = ListFontNames();
  const auto tahoma = std::ranges::find(families, L"Tahoma", &FontFamily::Name);
  REQUIRE(tahoma != families.end());
  CHECK((tahoma->FontType & TRUETYPE_FONTTYPE) != 0);
}

TEST_CASE("a picture fades to grey") {
  const struct {
    const wchar_t* File;
    // The amount runs from 0, no change, to 255, full grey. At 127 the blue pixel is about halfway
    // to grey 28: red rises from 0 to 14 and blue falls from 254 to 142. White stays white.
    int Amount, Pixel;
    COLORREF Expected;
  } cases[] = {
      {L"rgb.png", 255, 0, RGB(28, 28, 28)},    {L"palette.png", 255, 0, RGB(28, 28, 28)},
      {L"rgb.png", 0, 0, RGB(0, 0, 254)},       {L"rgb.png", 127, 0, RGB(14, 14, 142)},
      {L"rgb.png", 127, 1, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Amount);
    TFileStream file(BesideProgram(c.File), FileMode::Read);
    TPngImage picture;
    picture.LoadFromStream(file);
    MakePngGray(picture, c.Amount);
    // In a picture with a palette the colours live there, so Pixel is then an index into the
    // palette and not a position in the row.
    const RGBTRIPLE color = picture.Palette().empty() ? picture.Scanline(0)[c.Pixel] : picture.Palette()[c.Pixel];
    CHECK(RGB(color.rgbtRed, color.rgbtGreen, color.rgbtBlue) == c.Expected);
  }
}

}  // namespace bv::test
