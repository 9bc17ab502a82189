// The plug-in of docs/example.
#include "tests/plugin/library/Fixtures.h"
#include "tests/support/Windows.h"

namespace bv::test {

TEST_CASE("the example's form is translated, and keeps what is typed only on OK") {
  const Loaded loaded(BesideProgram(L"Example.dll"), host::Edition::Viewer, {}, "<ViewerSprache>sEN</ViewerSprache>");
  loaded.Host->Dictionary = {{{L"DE", L"Kundennummer"}, {L"EN", L"Customer number"}}};
  loaded.InitW();
  // A second InitW must not add a second menu entry.
  loaded.InitW();
  REQUIRE(loaded.Host->Menu.size() == 1);

  // Opens the form and replaces the number. Returns the one that was shown.
  const auto edit = [&](const wchar_t* number, WORD closing_key) {
    std::wstring shown;
    TTimer timer;
    timer.SetInterval(USER_TIMER_MINIMUM);
    // Click does not return until the form is closed, so the timer plays the user meanwhile. It
    // waits until the focus is inside the form, then switches itself off to act only once.
    timer.OnTimer = [&](TComponent&) {
      const HWND form = VisibleWindowOf();
      if (!form || !IsChild(form, GetFocus())) return;
      timer.SetEnabled(false);
      CHECK(Shows(form, L"Customer number"));
      shown = WindowText(GetFocus());
      SetWindowTextW(GetFocus(), number);
      // Posted, not sent, so that the key is handled after this handler has ended.
      PostMessageW(GetFocus(), WM_KEYDOWN, closing_key, 0);
    };
    timer.SetEnabled(true);
    loaded.Host->Menu.front().Click();
    return shown;
  };
  // Return stores 4711. Escape discards 0815, so the last call still finds 4711.
  CHECK(edit(L"4711", VK_RETURN) == L"");
  CHECK(edit(L"0815", VK_ESCAPE) == L"4711");
  CHECK(edit(L"12-345", VK_ESCAPE) == L"4711");
}

}  // namespace bv::test
