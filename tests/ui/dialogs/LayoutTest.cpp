#include <algorithm>

#include "platform/html/HtmlLabel.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ExpandButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "platform/windowing/Screen.h"
#include "tests/ui/dialogs/Dialogs.h"

namespace bv::test {
namespace {

std::wstring Words(int count) {
  std::wstring text = L"word";
  for (int i = 1; i < count; ++i) text += L" word";
  return text;
}

void AddEveryText(TaskDialogConfig& config) {
  config.pszMainIcon = config.pszFooterIcon = 104;
  config.pszContent = L"Content";
  config.pszExpandedInformation = L"Details";
  config.pszCollapsedControlText = L"More";
  config.pszExpandedControlText = L"Less";
  config.pszVerificationText = L"Check";
  config.pszFooter = L"Footer";
}

// Long captions in every place, and changes while the dialog is shown.
void CheckCrowdedDialog() {
  const std::wstring caption = Words(6);
  const std::wstring paragraph = Words(50);
  for (const DWORD flags : {0x0280, 0x02D0}) {
    CAPTURE(flags);
    RecordedDialog dialog;
    AddEveryText(dialog.Config);
    dialog.Config.dwFlags = flags;
    dialog.Config.pszVerificationText = dialog.Config.pszCollapsedControlText = caption.c_str();
    dialog.Config.pszContent = dialog.Config.pszFooter = dialog.Config.pszExpandedInformation = paragraph.c_str();
    dialog.SetButtons({{20, caption.c_str()}, {21, L"Short"}});
    const std::wstring choice = Words(20);
    dialog.SetRadioButtons({{31, choice.c_str()}});
    dialog.Run([&](TForm& form) {
      CheckNothingOverlaps(form);
      const auto& check_box = Shown<TCheckBox>(form, caption);
      CHECK(check_box.Width() >= check_box.PreferredSize().cx);
      CHECK(form.Bounds() == Centered(RectSize(form.Bounds()), form.MonitorWorkArea()));

      SendTo(form, TDM_SET_FLAGS, 0, flags ^ 0x0250);
      for (const WPARAM element : {0, 1, 2, 3}) SendTo(form, TDM_UPDATE_ELEMENT_TEXT, element, Words(70).c_str());
      for (const LPARAM icon : {0, 106, 101}) {
        SendTo(form, TDM_UPDATE_ICON, 0, icon);
        CheckNothingOverlaps(form);
      }
      CHECK(ControlsOf<THtmlLabel>(form).front()->Left() == 20 + ScalePixels(32));
      CHECK(form.Bounds() == KeptInside(form.Bounds(), form.MonitorWorkArea()));
    });
  }
}

TEST_CASE_FIXTURE(RecordedDialog, "the elements stand one below the other") {
  AddEveryText(Config);
  Config.dwFlags = 0x0280;
  SetRadioButtons({{31, L"First"}, {32, L"Second"}});
  Run([](TForm& form) {
    const auto& instruction = Shown<THtmlLabel>(form, L"Instruction");
    const auto& content = Shown<THtmlLabel>(form, L"Content");
    const auto& details = Shown<THtmlLabel>(form, L"Details");
    const auto& footer = Shown<THtmlLabel>(form, L"Footer");
    const auto& progress = Shown<TProgressBar>(form, L"");
    const auto& first = Shown<TRadioButton>(form, L"First");
    const auto& second = Shown<TRadioButton>(form, L"Second");
    const auto& expando = Shown<TExpandButton>(form, L"Less");
    const auto& check_box = Shown<TCheckBox>(form, L"Check");
    const TControl& bar = *expando.Parent();

    CHECK(form.ClientWidth() == 444);
    CHECK(ControlsOf<TImage>(form).front()->Bounds() == RECT{10, 10, 42, 42});
    CHECK(TopLeft(instruction.Bounds()) == POINT{52, 10});
    CHECK(TopLeft(content.Bounds()) == POINT{52, instruction.Bottom() + 13});
    CHECK(TopLeft(details.Bounds()) == POINT{52, content.Bottom() + 13});
    CHECK(progress.Bounds() == RectAt({52, details.Bottom() + 13}, {382, progress.Height()}));
    CHECK(TopLeft(first.Bounds()) == POINT{60, progress.Bottom() + 13});
    CHECK(second.Top() == first.Bottom() + 5);
    CHECK(bar.Bounds() == RectAt({0, second.Bottom() + 5 + 20 + 13}, {444, expando.Height() + 30}));
    CHECK(expando.Left() == 10);
    CHECK(TopLeft(check_box.Bounds()) == POINT{12, expando.Bottom() + 5});
    CHECK(check_box.Width() == check_box.PreferredSize().cx + 100);
    CHECK(footer.Parent()->Bounds() == RectAt({0, bar.Bottom()}, {444, footer.Height() + 20}));
    CHECK(TopLeft(footer.Bounds()) == POINT{36, 10});
    CHECK(form.ClientHeight() == footer.Parent()->Bottom());
  });
}

TEST_CASE_FIXTURE(RecordedDialog, "command links fill the text column, with a gap above and below") {
  Config.dwFlags = 0x0010;
  Config.pszContent = L"Content";
  SetButtons({{20, L"A"}, {21, L"B"}});
  Run([](TForm& form) {
    const TButton& first = Shown(form, L"A");
    CHECK(first.Bounds() == RectAt({20, Shown<THtmlLabel>(form, L"Content").Bottom() + 20}, {414, first.Height()}));
    CHECK(Shown(form, L"OK").Parent()->Top() == Shown(form, L"B").Bottom() + 20 + 13);
  });
}

TEST_CASE_FIXTURE(RecordedDialog, "what is not given is not shown") {
  for (const int no_icon : {0, 100, 105}) {
    Config.pszMainIcon = no_icon;
    Run([](TForm& form) {
      CHECK(Shown<THtmlLabel>(form, L"Instruction").Left() == 20);
      const TControl& bar = *Shown(form, L"OK").Parent();
      CHECK(form.ClientHeight() == bar.Bottom());
      CHECK(std::ranges::count_if(bar.Children(), &TControl::Visible) == 1);
      CHECK((GetWindowLongW(form.Handle(), GWL_STYLE) & WS_SYSMENU) == 0);
    });
  }
}

TEST_CASE_FIXTURE(RecordedDialog, "buttons are right-aligned, and widen the form when there are too many") {
  Config.dwCommonButtons = 0x09;
  Run([](TForm& form) {
    CHECK(Shown(form, L"OK").Bounds() == RECT{284, 10, 359, 35});
    CHECK(Shown(form, L"Abbrechen").Bounds() == RECT{364, 10, 439, 35});
  });
  Config.dwCommonButtons = 0x3F;
  SetButtons({{20, L"A"}, {21, L"B"}});
  Run([](TForm& form) {
    CHECK(ButtonRow(form) == L"A|B|OK|&Ja|&Nein|Abbrechen|&Wiederholen|Schließen");
    CHECK(form.ClientWidth() == 8 * 80 + 10);
    CHECK(Shown(form, L"A").Left() == 10);
  });
}

TEST_CASE_FIXTURE(RecordedDialog, "the main instruction widens the form, up to 100 pixels less than the screen") {
  Config.cxWidth = 300;
  Run([](TForm& form) { CHECK(form.Width() == 300); });

  int first_height = 0;
  const std::wstring wide = Words(20);
  Config.pszMainInstruction = wide.c_str();
  Run([&](TForm& form) {
    const auto& instruction = Shown<THtmlLabel>(form, wide);
    first_height = instruction.Height();
    CHECK(first_height < 30);
    CHECK(form.ClientWidth() == instruction.Right() + 10);
    CHECK(Shown(form, L"OK").Right() == form.ClientWidth() - 5);
  });

  const std::wstring endless(400, L'x');
  Config.pszMainInstruction = endless.c_str();
  Run([&](TForm& form) {
    CHECK(form.ClientWidth() <= Screen().Width() - 100);
    CHECK(form.ClientWidth() > Screen().Width() - 120);
    CheckNothingOverlaps(form);
  });
}

TEST_CASE_FIXTURE(RecordedDialog, "expanding adds the room of the details, and collapsing takes it back") {
  AddEveryText(Config);
  bool in_footer = false;
  SUBCASE("below the content") { Config.dwFlags = 0x0080; }
  SUBCASE("below the footer") {
    Config.dwFlags = 0x00C0;
    in_footer = true;
  }
  Run([&](TForm& form) {
    auto& details = Shown<THtmlLabel>(form, L"Details");
    auto& expando = Shown<TExpandButton>(form, L"Less");
    const int expanded_height = form.ClientHeight();
    CHECK((details.ClientToScreen({}).y > expando.ClientToScreen({}).y) == in_footer);
    ClickOn(expando);
    CHECK_FALSE(IsShown(details));
    CHECK(form.ClientHeight() == expanded_height - details.Height() - (in_footer ? 20 : 13));
    ClickOn(expando);
    CHECK(IsShown(details));
    CHECK(form.ClientHeight() == expanded_height);
  });
}

TEST_CASE_FIXTURE(RecordedDialog, "Tab goes through the dialog in reading order") {
  AddEveryText(Config);
  Config.dwFlags = 0x0010;
  Config.dwCommonButtons = 0x09;
  Config.nDefaultButton = 20;
  SetButtons({{20, L"A"}, {21, L"B"}});
  SetRadioButtons({{31, L"First"}, {32, L"Second"}});
  Run([](TForm& form) {
    for (const wchar_t* caption : {L"A", L"B", L"More", L"Check", L"OK", L"Abbrechen", L"First", L"A"}) {
      REQUIRE(form.ActiveControl());
      CHECK(form.ActiveControl()->Caption() == caption);
      PressKey(VK_TAB);
    }
  });
}

TEST_CASE("nothing overlaps in a crowded dialog") { CheckCrowdedDialog(); }

TEST_SUITE("144 dpi") {
  TEST_CASE("nothing overlaps in a crowded, scaled dialog") { CheckCrowdedDialog(); }

  TEST_CASE_FIXTURE(RecordedDialog, "the form, buttons and icons are scaled, the margins are not") {
    AddEveryText(Config);
    Run([](TForm& form) {
      CHECK(form.ClientWidth() == 666);
      CHECK(Shown(form, L"OK").Bounds() == RectAt({666 - 8 - 113, 15}, {113, 38}));
      CHECK(ControlsOf<TImage>(form).front()->Bounds() == RECT{10, 10, 58, 58});
      CHECK(RectSize(ControlsOf<TImage>(form).back()->Bounds()) == SIZE{24, 24});
    });
  }
}

}  // namespace
}  // namespace bv::test
