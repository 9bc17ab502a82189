#include "foundation/BVException.h"
#include "platform/html/HtmlLabel.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Image.h"
#include "platform/windowing/Application.h"
#include "tests/ui/dialogs/Dialogs.h"
#include "ui/dialogs/BVDialogs.h"
#include "ui/forms/BVForms.h"
#include "ui/forms/_4forms.h"

namespace bv::test {
namespace {

constexpr auto kAllButtons = TMessageBoxButtons::FromBits(0x7FF);

TEST_CASE("a message box shows its buttons in order, and each gives its result") {
  const std::pair<const wchar_t*, int> buttons[] = {
      {L"&Ja", 6},          {L"&Nein", 7},       {L"OK", 1},    {L"Abbrechen", 2},  {L"&Abbruch", 3},
      {L"&Wiederholen", 4}, {L"&Ignorieren", 5}, {L"&Alle", 8}, {L"&Alle Nein", 9}, {L"A&lle Ja", 10}};
  for (const auto& button : buttons) {
    const WhenModal user([&](TForm& form) {
      CHECK(ButtonRow(form) == L"&Ja|&Nein|OK|Abbrechen|&Abbruch|&Wiederholen|&Ignorieren|&Alle|&Alle Nein|A&lle Ja");
      ClickOn(Shown(form, button.first));
    });
    CHECK(MessageDlgSimple(L"Text", mtCustom, kAllButtons) == button.second);
  }
}

TEST_CASE("keys press the buttons of a message box") {
  struct Case {
    TMessageBoxButtons Buttons;
    std::vector<WORD> Keys;
    int Result;
  };
  const Case cases[] = {
      {{mbOK}, {VK_RETURN}, 1},
      {{mbOK}, {VK_ESCAPE}, 1},
      {{mbYes, mbOK}, {VK_RETURN}, 1},
      {{mbYes, mbNo}, {VK_ESCAPE}, 7},
      {{mbYes, mbNo}, {VK_RETURN}, 0},  // there is no default button
      {{mbYes, mbNo}, {'J'}, 6},
      {{mbYes, mbNo}, {VK_TAB, VK_RETURN}, 6},
      {{mbYes, mbNo}, {VK_RIGHT, VK_RIGHT, VK_SPACE}, 7},
      {{mbNo, mbAbort, mbCancel}, {VK_ESCAPE}, 2},
      {{mbNo, mbAbort}, {VK_ESCAPE}, 3},
      {{mbOK, mbRetry}, {VK_ESCAPE}, 0},
      {{mbRetry}, {VK_ESCAPE}, 0},
  };
  for (const Case& each : cases) {
    CAPTURE(&each - cases);
    const WhenModal user([&](TForm&) {
      for (const WORD key : each.Keys) PressKey(key);
    });
    CHECK(MessageDlgSimple(L"Text", mtConfirmation, each.Buttons) == each.Result);
  }
}

TEST_CASE("a message box takes captions and a check box, and lies over its owner's form") {
  const auto owner = CreateScoped<TBVForm>();
  owner->SetBounds(100, 120, 700, 500);
  auto& panel = CreateChild<TControl>(*owner, *owner);
  ShowAndWait(*owner);

  const WhenModal user([&](TForm& form) {
    CHECK(form.Caption() == L"Title");
    CHECK(form.Owner() == owner.Get());
    CHECK(form.Bounds() == Centered(RectSize(form.Bounds()), owner->Bounds()));
    CHECK(ButtonRow(form) == L"Save|&Nein|Later|&Wiederholen");
    ClickOn(Shown<TCheckBox>(form, L"Remember"));
    PressKey(VK_RETURN);
  });
  const auto result = TaskMessageDlg(&panel, L"Title", 0, L"Text", mtWarning, {mbYes, mbNo, mbCancel, mbRetry, mbHelp},
                                     mbRetry, {L"Save", L"", L"Later"}, L"Remember");
  CHECK(result.Button == 4);
  CHECK(result.VerificationChecked);
}

TEST_CASE("an exception's message is shown whole, as plain text beside an icon") {
  const WhenModal user([](TForm& form) {
    CHECK(ControlsOf<THtmlLabel>(form).front()->PlainText() == L"<b>Ω &amp;\r\nnext");
    CHECK(IsShown(*ControlsOf<TImage>(form).front()));
    CHECK_FALSE(IsShown(*ControlsOf<TCheckBox>(form).front()));
    CHECK(ButtonRow(form) == L"OK");
  });
  ShowExceptionMessage(BVException(L"<b>Ω &amp;\r\nnext"));
}

TEST_CASE("the title is the main form's caption, or else the application's") {
  SetApplicationTitle(L"A & B");
  CHECK(GetMessageBoxTitle() == L"A & B");
  TBVForm& main_form = Application().CreateForm<TBVForm>();
  main_form.SetCaption(L"Parts & Prices - " + ModuleFileName(nullptr));
  CHECK(GetMessageBoxTitle() == L"Parts && Prices");
  main_form.Free();
}

}  // namespace
}  // namespace bv::test
