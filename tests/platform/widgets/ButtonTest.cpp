/*
 * Drives push buttons, check boxes and radio buttons through real windows with simulated keys and
 * clicks. ButtonForm stacks the controls on a form and has each one append its caption to a log,
 * so a check on the log shows which controls were clicked and in what order. The tests follow the
 * focus from one step to the next, so their key presses cannot be reordered. The painting test
 * compares pixels on the screen with a picture drawn from the same style.
 */
#include "platform/widgets/Button.h"

#include <uxtheme.h>

#include "platform/styles/VisualStyle.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/RadioButton.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv {
namespace {

using namespace test;

// A modeless form whose controls lie below one another and write their clicks into a log.
struct ButtonForm {
  template <class T>
  T& Add(std::wstring_view caption) {
    T& control = CreateChild<T>(*form, *form);
    // The new control is already among the children, hence the - 1: the first one lies at 0, the
    // second at 30.
    control.SetTop(30 * static_cast<int>(form->Children().size() - 1));
    control.SetCaption(caption);
    // The caption is logged as it was set, including an & for the mnemonic. The handler keeps
    // references to this object and to the control, so neither may move.
    control.OnClick = [this, &control](TComponent&) { log += control.Caption() + L";"; };
    return control;
  }

  // The clicks that a key causes.
  std::wstring Press(WORD key, TShiftState shift = {}) {
    // Dropping older entries first makes the result contain this key's clicks alone.
    log.clear();
    PressKey(key, shift);
    return log;
  }

  // Declared before the form and so destroyed after it; the handlers write here as long as the
  // controls exist.
  std::wstring log;
  ScopedComponent<TForm> form = CreateScoped<TForm>();
};

bool HasDefaultFrame(TButton& button) {
  // The default frame is one value of the type field and not a flag of its own, so the whole field
  // is masked and compared.
  return (GetWindowLongW(button.Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool ReportsChecked(TControl& button) { return SendMessageW(button.Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

TEST_CASE_FIXTURE(ButtonForm, "Enter presses the focused push button or else the default one, Esc the cancel button") {
  auto& box = Add<TCheckBox>(L"box");
  auto& ok = Add<TButton>(L"ok");
  auto& cancel = Add<TButton>(L"cancel");
  ok.SetDefault(true);
  cancel.Cancel = true;
  ShowAndWait(*form);

  REQUIRE(box.Focused());
  CHECK(HasDefaultFrame(ok));
  CHECK(Press(VK_RETURN) == L"ok;");
  CHECK(Press(VK_ESCAPE) == L"cancel;");

  // Shift+Tab goes from the first control round to the last. The default frame moves to the button
  // that has the focus, and Enter follows it.
  CHECK(Press(VK_TAB, {ShiftKey::Shift}) == L"");
  REQUIRE(cancel.Focused());
  CHECK(HasDefaultFrame(cancel));
  CHECK_FALSE(HasDefaultFrame(ok));
  CHECK(Press(VK_RETURN) == L"cancel;");
  CHECK(Press(VK_SPACE) == L"cancel;");

  // A check box does not take Enter for itself, so the frame returns to the button set as default.
  Press(VK_TAB);
  REQUIRE(box.Focused());
  CHECK(HasDefaultFrame(ok));
  CHECK_FALSE(HasDefaultFrame(cancel));

  // Neither a disabled default button nor a hidden cancel button may be reached by its key.
  ok.SetEnabled(false);
  cancel.SetVisible(false);
  CHECK(Press(VK_RETURN) == L"");
  CHECK(Press(VK_ESCAPE) == L"");
}

TEST_CASE_FIXTURE(ButtonForm, "a click on a button with a modal result ends the modal form") {
  auto& retry = Add<TButton>(L"retry");
  retry.ModalResult = mrRetry;
  // Must be set up before ShowModal, which does not return until the form has ended.
  const WhenModal user([&](TForm&) { ClickOn(retry); });
  CHECK(form->ShowModal() == mrRetry);
  CHECK(log == L"retry;");
}

TEST_CASE_FIXTURE(ButtonForm, "a button may be freed by its own click") {
  // The watch becomes empty when the button is freed, which is what the last check looks at. The
  // test body runs anew for each subcase, with a new button.
  const Watch<TButton> button = &Add<TButton>(L"gone");
  button->OnClick = [](TComponent& sender) { sender.Free(); };
  ShowAndWait(*form);
  SUBCASE("with the mouse") { ClickOn(*button); }
  SUBCASE("with Enter") { PressKey(VK_RETURN); }
  SUBCASE("with the space bar") { PressKey(VK_SPACE); }
  CHECK_FALSE(button);
}

TEST_CASE_FIXTURE(ButtonForm, "mnemonics press buttons and toggle check boxes") {
  Add<TButton>(L"&Ja");
  auto& box = Add<TCheckBox>(L"&Merken");
  ShowAndWait(*form);

  CHECK(Press('M', {ShiftKey::Alt}) == L"&Merken;");
  CHECK(box.Focused());
  CHECK(box.Checked());
  // Without Alt the mnemonic still works, because the focus is on a check box, which has no use
  // for letters.
  CHECK(Press('J') == L"&Ja;");
}

TEST_CASE_FIXTURE(ButtonForm, "a check box toggles by mouse and space bar, and Windows knows its state") {
  auto& box = Add<TCheckBox>(L"box");
  // Set before the form is shown, so the state has to reach the window when that appears. Checking
  // by code is not a click and leaves the log empty.
  box.SetChecked(true);
  ShowAndWait(*form);
  CHECK(ReportsChecked(box));
  CHECK(log == L"");

  ClickOn(box);
  CHECK_FALSE(box.Checked());
  CHECK_FALSE(ReportsChecked(box));
  CHECK(Press(VK_SPACE) == L"box;");
  CHECK(box.Checked());
}

TEST_CASE("a check box that sizes itself follows its caption") {
  const auto box = CreateScoped<TCheckBox>();
  box->SetAutoSize(true);
  box->SetCaption(L"Kurz");
  const int narrow = box->Width();
  box->SetCaption(L"Kurz und lang");
  const MeasuringCanvas canvas(box->Font());
  // Comparing the difference of two widths cancels the room for the box itself, which is the same
  // for both captions.
  CHECK(box->Width() - narrow == canvas.TextExtent(L"Kurz und lang").cx - canvas.TextExtent(L"Kurz").cx);
}

TEST_CASE_FIXTURE(ButtonForm,
                  "the radio buttons of a parent are one tab stop, within which the arrows move the check") {
  auto& before = Add<TButton>(L"before");
  auto& a = Add<TRadioButton>(L"a");
  Add<TRadioButton>(L"disabled").SetEnabled(false);
  auto& b = Add<TRadioButton>(L"b");
  // Its parent is the panel, not the form, so it belongs to another group and keeps its check
  // throughout.
  auto& other_group = CreateChild<TRadioButton>(*form, Add<TPanel>(L""));
  other_group.SetChecked(true);
  ShowAndWait(*form);

  // With nothing checked, Tab goes to the first radio button but does not check it.
  CHECK(Press(VK_TAB) == L"");
  CHECK(a.Focused());
  CHECK_FALSE(a.Checked());

  // Down skips the disabled button and reaches b, Right wraps round from b to a, and Up wraps back
  // to b.
  CHECK(Press(VK_DOWN) == L"b;");
  CHECK(Press(VK_RIGHT) == L"a;");
  CHECK(Press(VK_UP) == L"b;");
  CHECK(b.Focused());
  CHECK(ReportsChecked(b));
  CHECK_FALSE(ReportsChecked(a));
  CHECK(other_group.Checked());

  Press(VK_TAB, {ShiftKey::Shift});
  CHECK(before.Focused());
  // Coming back, the tab stop is the checked button b and no longer the first one. The next Tab
  // leaves the group.
  Press(VK_TAB);
  CHECK(b.Focused());
  Press(VK_TAB);
  CHECK(other_group.Focused());

  log.clear();
  ClickOn(a);
  CHECK(log == L"a;");
  CHECK_FALSE(b.Checked());
}

// Whether the window shows the applied style's picture at this moment, judged by a row of pixels at its left edge.
bool ShowsStyle(TControl& button, StyledPart part, StyledLook look) {
  // A push button's picture fills the control, while the other parts have a size of their own. The
  // dereference needs an applied style that knows that size.
  const SIZE size = part == StyledPart::PushButton ? RectSize(button.Bounds()) : *StyledPartSize(part);
  TBitmap expected(size);
  {
    BitmapCanvas canvas(expected);
    canvas.Fill(RectAt({}, size), button.Color());
    DrawStyledPart(canvas, part, look, RectAt({}, size));
  }
  // Reads what is on the screen without asking for a repaint, so a picture painted by anyone else
  // in between would show up.
  const WindowDC shown(button.Handle());
  for (int x = 0; x < 10; ++x) {
    if (RgbColor(GetPixel(shown.Get(), x, button.Height() / 2)) != expected.Pixel({x, size.cy / 2})) return false;
  }
  return true;
}

TEST_CASE_FIXTURE(ButtonForm, "buttons paint themselves from the applied style, and Windows never paints over that") {
  const VisualStyle style(SystemStyleFile(), kDesignPixelsPerInch);
  // Takes the focus, so that the buttons under test start in their plain state; the mouse is moved
  // away for the same reason.
  Add<TButton>(L"focused");
  const std::pair<TControl*, StyledPart> buttons[] = {{&Add<TButton>(L""), StyledPart::PushButton},
                                                      {&Add<TCheckBox>(L""), StyledPart::CheckBox},
                                                      {&Add<TRadioButton>(L""), StyledPart::RadioButton}};
  ShowAndWait(*form);
  MoveMouse(*form, {200, 100});
  for (const auto& [button, part] : buttons) {
    CAPTURE(part);
    // Windows' own look is that very style; the classic one can be told from it.
    SetWindowTheme(button->Handle(), L"", L"");
    ApplyStyle(&style);
    // Withdraws the style at the end of each round, so that the next one starts without it and
    // none is applied once the local style object is gone.
    const ScopeExit remove_style([] { ApplyStyle(nullptr); });
    button->Repaint();
    CHECK(ShowsStyle(*button, part, {}));

    // Windows would paint its own pressed look while handling this message. Until the messages are
    // pumped the old picture must remain, and only then the pressed one appears.
    SendMessageW(button->Handle(), BM_SETSTATE, TRUE, 0);
    CHECK(ShowsStyle(*button, part, {}));
    Pump();
    CHECK(ShowsStyle(*button, part, {StyledState::Pressed}));

    // The click also checks the check box and the radio button, so their disabled look is expected
    // to be checked.
    button->Click();
    button->SetEnabled(false);
    Pump();
    CHECK(ShowsStyle(*button, part, {StyledState::Disabled, part != StyledPart::PushButton}));
  }
}

TEST_CASE_FIXTURE(ButtonForm, "a memo takes Enter only while it can be edited, and never Tab or Esc") {
  auto& panel = Add<TPanel>(L"");
  auto& memo = CreateChild<TMemo>(*form, panel);
  auto& ok = Add<TButton>(L"ok");
  ok.SetDefault(true);
  ShowAndWait(*form);

  // The log stays empty because the memo uses Enter for a new line, and Esc finds no cancel button
  // here.
  for (const WORD key : std::initializer_list<WORD>{'A', VK_RETURN, 'B', VK_ESCAPE}) CHECK(Press(key) == L"");
  CHECK(memo.Lines() == TWideStringList{L"a", L"b"});
  CHECK(memo.Focused());

  // Ctrl+A selects everything, so C replaces both lines. After that the memo is read-only: D is
  // ignored and Enter goes on to the default button.
  Press('A', {ShiftKey::Ctrl});
  Press('C');
  memo.SetReadOnly(true);
  Press('D');
  CHECK(Press(VK_RETURN) == L"ok;");
  Press(VK_TAB);
  CHECK(ok.Focused());
  CHECK(memo.Text() == L"c");
}

}  // namespace
}  // namespace bv
