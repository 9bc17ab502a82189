// Messages and flags are written as Windows' numbers here, so that a wrong constant shows.
#include "platform/html/HtmlLabel.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/CommandLink.h"
#include "platform/widgets/ExpandButton.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "platform/windowing/Application.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Leaks.h"
#include "tests/ui/dialogs/Dialogs.h"

namespace bv::test {
namespace {

HRESULT RefuseClicks(HWND /*dialog*/, UINT code, WPARAM /*wparam*/) { return code == TDN_BUTTON_CLICKED; }

TEST_CASE_FIXTURE(RecordedDialog, "what the user does is notified and becomes the results") {
  Config.pszContent = LR"(<a href="there">a link</a>)";
  Config.pszVerificationText = L"Check";
  Config.pszExpandedInformation = L"Details";
  Config.pszCollapsedControlText = L"More";
  Config.pszExpandedControlText = L"Less";
  SetRadioButtons({{31, L"First"}, {32, L"Second"}});

  CHECK(Run([&](TForm& form) {
          ClickOn(Shown<THtmlLabel>(form, Config.pszContent));
          ClickOn(Shown<TRadioButton>(form, L"Second"));
          ClickOn(Shown<TCheckBox>(form, L"Check"));
          ClickOn(Shown<TExpandButton>(form, L"More"));
          CHECK(Shown<TExpandButton>(form, L"Less").Focused());
          PressKey(VK_SPACE);
          PressKey(VK_F1);
          ClickOn(Shown(form, L"OK"));
        }) == S_OK);
  CHECK(Log == L"7 0 3:there 6:32 8:1 10:1 10 9 2:1 5 ");
  CHECK(Button == 1);
  CHECK(RadioButton == 32);
  CHECK(Checked);
}

TEST_CASE_FIXTURE(RecordedDialog, "the radio button that is checked at the start") {
  SetRadioButtons({{31, L"First"}, {32, L"Second"}});
  const auto checked_with = [&](int default_id, DWORD flags) {
    Config.nDefaultRadioButton = default_id;
    Config.dwFlags = flags;
    Run([](TForm&) { PressKey(VK_RETURN); });
    CHECK(Log == L"7 0 2:1 5 ");
    return RadioButton;
  };
  CHECK(checked_with(32, 0) == 32);
  CHECK(checked_with(99, 0) == 31);
  CHECK(checked_with(32, 0x4000) == 0);
}

TEST_CASE_FIXTURE(RecordedDialog, "a refused click leaves the dialog open and is not the result of the close box") {
  Config.dwFlags = 0x0008;
  SUBCASE("by the callback") { Answer = RefuseClicks; }
  SUBCASE("for want of a callback") { Config.pfCallback = nullptr; }
  CHECK(Run([](TForm& form) {
          ClickOn(Shown(form, L"OK"));
          CHECK_FALSE(HasEnded(form));
          SendTo(form, WM_SYSCOMMAND, SC_CLOSE);
          CHECK(HasEnded(form));
        }) == S_OK);
  CHECK(Button == 0);
}

TEST_CASE_FIXTURE(RecordedDialog, "the first click that is accepted decides") {
  SetButtons({{0, L"Zero"}, {20, L"Twenty"}});
  int expected = 20;
  User user = [](TForm& form) {
    SendTo(form, 1126, 20);
    SendTo(form, 1126, 1);
  };
  SUBCASE("a second click comes too late") {}
  SUBCASE("only the answer's low byte counts") {
    Answer = [](HWND, UINT, WPARAM) { return 0x100; };
  }
  SUBCASE("the id 0 ends the dialog too") {
    expected = 0;
    user = [](TForm& form) {
      ClickOn(Shown(form, L"Zero"));
      CHECK(HasEnded(form));
    };
  }
  SUBCASE("the callback clicks another button") {
    expected = 1;
    Answer = [](HWND dialog, UINT code, WPARAM id) {
      if (code == TDN_BUTTON_CLICKED && id == 20) SendMessageW(dialog, 1126, 1, 0);
      return S_OK;
    };
  }
  SUBCASE("before the dialog is shown") {
    user = {};
    Answer = [](HWND dialog, UINT code, WPARAM) {
      if (code == TDN_CREATED) SendMessageW(dialog, 1126, 20, 0);
      return S_OK;
    };
  }
  CHECK(Run(user) == S_OK);
  CHECK(Button == expected);
}

TEST_CASE_FIXTURE(RecordedDialog, "Esc presses one button only, the common Cancel button before any other") {
  Config.dwCommonButtons = 0x08;
  Answer = RefuseClicks;
  const auto escape = [](TForm&) { PressKey(VK_ESCAPE); };
  Run(escape);
  CHECK(Log == L"7 0 2:2 5 ");
  SetButtons({{6, L"Yes"}, {7, L"No"}});
  Run(escape);
  CHECK(Log == L"7 0 2:2 5 ");
  Run([](TForm& form) {
    SendTo(form, 1135, 2);
    PressKey(VK_ESCAPE);
  });
  CHECK(Log == L"7 0 2:7 5 ");
}

TEST_CASE_FIXTURE(RecordedDialog, "without a default button Enter confirms, but answers no question") {
  const std::pair<DWORD, int> cases[] = {{0x09, 1}, {0x20, 3}, {0x06, 0}, {0x18, 0}};
  for (const auto& [common_buttons, result] : cases) {
    Config.dwCommonButtons = common_buttons;
    Run([](TForm&) { PressKey(VK_RETURN); });
    CHECK(Button == result);
  }
}

TEST_CASE_FIXTURE(RecordedDialog, "messages click and disable by the id") {
  SetButtons({{1, L"Custom"}});
  SetRadioButtons({{31, L"First"}, {32, L"Second"}, {32, L"Third"}});
  Config.pszVerificationText = L"Check";
  Config.dwFlags = 0x0100;
  Answer = RefuseClicks;
  Run([](TForm& form) {
    SendTo(form, 1135, 1);
    CHECK_FALSE(Shown(form, L"Custom").Enabled());
    CHECK(Shown(form, L"OK").Enabled());
    SendTo(form, 1126, 1);
    SendTo(form, 1135, 1, 1);
    SendTo(form, 1126, 1);
    SendTo(form, 1126, 99);

    SendTo(form, 1134, 32);
    CHECK(Shown<TRadioButton>(form, L"Third").Checked());
    SendTo(form, 1136, 31);
    SendTo(form, 1134, 31);
    SendTo(form, 1137);
  });
  CHECK(Log == L"7 0 2:1 6:32 8 5 ");
  CHECK(RadioButton == 32);
  CHECK_FALSE(Checked);
}

TEST_CASE_FIXTURE(RecordedDialog, "messages drive the progress bar") {
  Config.dwFlags = 0x0200;
  Run([](TForm& form) {
    const TProgressBar& bar = Shown<TProgressBar>(form, L"");
    SendTo(form, 1129, 0, 0xFFFF0005);
    SendTo(form, 1130, 40000);
    SendTo(form, 1128, 3);
    CHECK(bar.Min() == 5);
    CHECK(bar.Max() == 65535);
    CHECK(bar.Position() == 40000);
    CHECK(bar.State() == ProgressState::Paused);
    SendTo(form, 1127, 1);
    CHECK(bar.Marquee());
    SendTo(form, 1127, 0);
    CHECK_FALSE(bar.Marquee());
  });
}

TEST_CASE_FIXTURE(RecordedDialog, "command links have a title, a note and a shield, and Enter presses the default") {
  Config.dwFlags = 0x0010;
  Config.nDefaultButton = 21;
  SetButtons({{20, L"Title\nNote\nMore"}, {21, L"Alone"}});
  Run([](TForm& form) {
    const TCommandLink& first = Shown<TCommandLink>(form, L"Title");
    const TCommandLink& second = Shown<TCommandLink>(form, L"Alone");
    CHECK(first.Note() == L"Note\nMore");
    CHECK(second.Note().empty());
    CHECK(first.Height() > second.Height());
    CHECK(second.Top() == first.Bottom());
    SendTo(form, 1139, 20, 1);
    CHECK_FALSE(first.Shield().Empty());
    CHECK(second.Shield().Empty());
    PressKey(VK_RETURN);
  });
  CHECK(Button == 21);

  Config.dwFlags = 0x0020;
  Run([](TForm& form) {
    CHECK_FALSE(Shown<TCommandLink>(form, L"Title").ShowArrow());
    PressKey(VK_UP);
    PressKey(VK_SPACE);
  });
  CHECK(Button == 20);
}

TEST_CASE_FIXTURE(RecordedDialog, "a click may navigate, and its page is freed by the navigation after") {
  SetButtons({{20, L"Next"}});
  SetRadioButtons({{31, L"First"}});
  TaskDialogConfig page = Config;
  page.cButtons = page.cRadioButtons = 0;
  page.dwCommonButtons = 0x20;
  page.pszMainInstruction = L"Second page";
  Answer = [&](HWND dialog, UINT code, WPARAM id) {
    if (code != TDN_BUTTON_CLICKED || id != 20) return S_OK;
    SendMessageW(dialog, 1125, 0, reinterpret_cast<LPARAM>(&page));
    return S_FALSE;
  };
  Run([&](TForm& form) {
    const Watch<TButton> next = &Shown(form, L"Next");
    ClickOn(*next);
    REQUIRE(next);
    CHECK(ButtonRow(form) == L"Schließen");
    Shown<THtmlLabel>(form, L"Second page");
    CheckNothingOverlaps(form);
    SendTo(form, 1125, 0, &page);
    CHECK_FALSE(next);
    PressKey(VK_RETURN);
  });
  CHECK(Log == L"7 0 2:20 7 0 1 7 0 1 2:3 5 ");
  CHECK(Button == 3);
  CHECK(RadioButton == 0);
}

TEST_CASE_FIXTURE(RecordedDialog, "the timer counts from the showing, and anew when the callback asks") {
  FakeClock clock;
  std::vector<WPARAM> ticks;
  Config.dwFlags = 0x0800;
  Answer = [&](HWND dialog, UINT code, WPARAM milliseconds) -> HRESULT {
    if (code == TDN_CREATED) clock.Advance(500);
    if (code != TDN_TIMER) return S_OK;
    ticks.push_back(milliseconds);
    if (ticks.size() == 5) SendMessageW(dialog, 1126, 1, 0);
    if (ticks.size() == 3) return S_FALSE;
    clock.Advance(7000);
    return S_OK;
  };
  CHECK(Run() == S_OK);
  CHECK(ticks == std::vector<WPARAM>{0, 7000, 14000, 0, 7000});
}

TEST_CASE_FIXTURE(RecordedDialog, "an exception of the callback ends the dialog as a failure and is not shown") {
  bool shown = false;
  const ScopedValue handler(Application().OnException, [&](TComponent*, const std::exception&) { shown = true; });
  Config.dwFlags = 0x0800;
  for (const UINT failing : {TDN_DIALOG_CONSTRUCTED, TDN_CREATED, TDN_TIMER, TDN_BUTTON_CLICKED, TDN_DESTROYED}) {
    CAPTURE(failing);
    Answer = [&](HWND dialog, UINT code, WPARAM) {
      if (code == failing) throw std::runtime_error("failed");
      if (code == TDN_TIMER) PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 0);
      return S_OK;
    };
    CHECK(Run() == static_cast<HRESULT>(0x8007000E));
    CHECK(Button == -1);
    CHECK(Log.ends_with(L"5 "));
  }
  CHECK_FALSE(shown);
}

TEST_CASE_FIXTURE(RecordedDialog, "Ctrl+C and Ctrl+Insert copy the dialog's text") {
  Config.pszWindowTitle = L"Title";
  Config.pszMainInstruction = L"<b>Größe</b>\rΩ";
  Config.pszContent = L"Not copied";
  Config.dwCommonButtons = 0x03;
  SetButtons({{20, L"&One"}, {21, L"Two"}});
  Run([](TForm&) { PressKey('C', {ShiftKey::Ctrl}); });
  CHECK(ClipboardText() == L"[Window Title]\r\nTitle\r\n\r\n[Content]\r\nGröße\r\nΩ\r\n\r\n[Two] [&One] [&Ja] [OK] ");
  Config.dwFlags = 0x0010;
  Run([](TForm&) { PressKey(VK_INSERT, {ShiftKey::Ctrl}); });
  CHECK(ClipboardText().ends_with(L"Ω\r\n\r\n[&Ja] [OK] "));
}

TEST_CASE_FIXTURE(RecordedDialog, "dialogs leave nothing behind") {
  Config.dwFlags = 0x0C90;
  Config.pszMainIcon = 101;
  Config.pszFooterIcon = 106;
  Config.pszContent = Config.pszFooter = Config.pszVerificationText = Config.pszExpandedInformation = L"Text";
  SetButtons({{20, L"Link\nNote"}});
  SetRadioButtons({{31, L"Radio"}});
  Answer = [](HWND dialog, UINT code, WPARAM) {
    if (code == TDN_TIMER) SendMessageW(dialog, 1126, 20, 0);
    return S_OK;
  };
  CheckNoLeaks([&] { REQUIRE(Run() == S_OK); });
}

}  // namespace
}  // namespace bv::test
