/*
 * Checks a panel's buttons by name and left edge on a form 800 wide, and their events by real keys
 * and clicks. Row gives the visible buttons as one string, so a single comparison covers which
 * there are, their order and their places. The expected numbers follow from buttons 75 wide, or
 * wider for a long caption, gaps of 4 and a margin of 8 at the side.
 */
#include <algorithm>

#include "platform/core/Numbers.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/controls/BvButtonPanel.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::test {
namespace {

class BarForm : public TForm {
 public:
  TBVButtonPanel* Bar = nullptr;

 protected:
  bool BuildLayout() override {
    SetClientSize({800, 100});
    Bar = &CreateChild<TBVButtonPanel>(*this, *this);
    return true;
  }
};

struct Fixture {
  Fixture() { ShowAndWait(*Form); }

  // The name and left edge of each visible button, from the left.
  std::string Row() {
    // Captions decide the widths, and so the positions; they are translated, and pending messages
    // dispatched, before anything is read.
    TranslateForm(*Form);
    Pump();
    auto buttons = ControlsOf<TBVControlButton>(Bar);
    // ControlsOf goes by the order of the children, which need not be that on the screen.
    std::ranges::sort(buttons, {}, &TControl::Left);
    std::string row;
    for (const TButton* button : buttons) {
      if (button->Visible()) row += button->Name() + "@" + WideToAnsi(IntToStr(button->Left())) + " ";
    }
    return row;
  }

  // Must stay before Bar: members are initialised in this order, and Bar is bound to the panel
  // that BuildLayout has made.
  ScopedComponent<BarForm> Form = CreateScoped<BarForm>();
  TBVButtonPanel& Bar = *Form->Bar;
};

TEST_CASE_FIXTURE(Fixture, "each style has its buttons, right-aligned") {
  CHECK(Bar.Bounds() == RECT{0, 60, 800, 100});
  // From the right: 800 - 8 - 75 = 717, then 717 - 4 - 75 = 638.
  CHECK(Row() == "btnOk@638 btnAbbrechen@717 ");
  Bar.SetDialogStyle(dsWizard);
  // btnUebernehmen is 81 wide and btnStarten 89. The gap between btnZurueck and btnWeiter is only
  // 2: 547 + 75 + 2 = 624.
  CHECK(Row() == "btnEnde@304 btnUebernehmen@383 btnSchliessen@468 btnZurueck@547 btnWeiter@624 btnStarten@703 ");
  Bar.SetDialogStyle(dsInfo);
  Bar.AddButton(btCustom);
  CHECK(Row() == "btnCustom@638 btnOk@717 ");
  Bar.SetDialogStyle(dsCustom);
  CHECK(Row() ==
        "btnOk@65 btnAbbrechen@144 btnSchliessen@223 btnWeiter@302 btnZurueck@381 btnStarten@460 btnUebernehmen@553 "
        "btnEnde@638 btnCustom@717 ");
}

TEST_CASE_FIXTURE(Fixture, "the buttons follow hiding, showing, resizing and long captions") {
  Bar.SetButtonsVisible({btOK});
  CHECK(Row() == "btnOk@717 ");
  Bar.ButtonOfType(btAbbrechen)->SetVisible(true);
  Form->SetClientWidth(400);
  // The row moves with the right edge: 400 - 8 - 75 = 317.
  CHECK(Row() == "btnOk@238 btnAbbrechen@317 ");

  TButton& cancel = *Bar.ButtonOfType(btAbbrechen);
  cancel.SetCaption(L"A caption that needs far more room");
  Pump();
  CHECK(cancel.Width() > 150);
  // The right edge keeps its margin, 400 - 8, so the button grows to the left and pushes btnOk
  // along.
  CHECK(cancel.Right() == 392);
  CHECK(Bar.ButtonOfType(btOK)->Right() == cancel.Left() - 4);
}

TEST_CASE_FIXTURE(Fixture, "AddButton makes only what the style has and the bar lacks") {
  // The style at the start has no btnWeiter, so nothing is made; btnOk exists, so it is returned
  // as it is.
  CHECK(Bar.AddButton(btWeiter) == nullptr);
  CHECK(Bar.AddButton(btOK) == Bar.ButtonOfType(btOK));
  TBVControlButton* const first = Bar.AddButton(btCustom);
  REQUIRE(first);
  // A second custom button is refused while the first still has the default name. Once that is
  // renamed, the new one can take it.
  CHECK(Bar.AddButton(btCustom) == nullptr);
  first->SetName("first");
  CHECK(Bar.AddButton(btCustom) != nullptr);
  CHECK(Row() == "btnCustom@480 first@559 btnOk@638 btnAbbrechen@717 ");

  Bar.SetCustomButtonsLeft(true);
  Bar.SetDialogStyle(dsCustom);
  Bar.SetButtonsVisible({btCustom, btOK, btEnde});
  // Custom buttons now start at the left margin, 8 + 75 + 4 = 87, while the others stay at the
  // right.
  CHECK(Row() == "first@8 btnCustom@87 btnOk@638 btnEnde@717 ");
  first->Free();
  // The remaining custom button keeps its place at 87 and does not move up to 8.
  CHECK(Row() == "btnCustom@87 btnOk@638 btnEnde@717 ");
  CHECK(Bar.ButtonOfType(btCustom)->Name() == "btnCustom");
}

TEST_CASE_FIXTURE(Fixture, "clicks and keys reach the events, also those set under another style") {
  std::string log;
  const auto note = [&](TComponent& sender) { log += sender.Name() + " "; };
  // The first three events belong to buttons that the current style does not show; they must still
  // work after the change to dsWizard.
  Bar.SetOnClickWeiter(note);
  Bar.SetOnClickSchliessen(note);
  Bar.SetOnClickEnde(note);
  Bar.SetOnClickAbbrechen(note);
  Bar.SetOnClickOk([&](TComponent& sender) {
    note(sender);
    // Changes the style while the click of btnOk, which dsWizard does not show, is still being
    // handled.
    Bar.SetDialogStyle(dsWizard);
  });
  PressKey(VK_ESCAPE);
  ClickOn(*Bar.ButtonOfType(btOK));
  // With no active control, Return goes to btnWeiter, and Escape now to btnSchliessen instead of
  // btnAbbrechen.
  Form->SetActiveControl(nullptr);
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  ClickOn(*Bar.ButtonOfType(btEnde));
  CHECK(log == "btnAbbrechen btnOk btnWeiter btnSchliessen btnEnde ");
}

TEST_CASE_FIXTURE(Fixture, "button panels leave nothing behind") {
  CheckNoLeaks([&] {
    const auto bar = CreateScoped<TBVButtonPanel>();
    bar->SetParent(Form.Get());
    bar->SetDialogStyle(dsWizard);
    bar->Update();
  });
}

TEST_SUITE("144 dpi") {
  TEST_CASE_FIXTURE(Fixture, "buttons that are made after the form was scaled are scaled too") {
    const RECT scaled = Bar.ButtonOfType(btOK)->Bounds();
    // At 144 dpi sizes grow by half: 75 becomes 112.5, rounded to 113.
    CHECK(RectSize(scaled) == SIZE{113, 38});
    Bar.SetDialogStyle(dsDialog);
    CHECK(Bar.ButtonOfType(btOK)->Bounds() == scaled);
  }
}

}  // namespace
}  // namespace bv::test
