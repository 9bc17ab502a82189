/*
 * Tests the label and the hint that understand HTML, on a real form with a moved mouse. Expected
 * sizes come from measuring plain text in the label's font. The later tests run the same controls
 * under the leak check, with the form shown beforehand so that its own resources do not count.
 */
#include "platform/html/HtmlHint.h"
#include "platform/html/HtmlLabel.h"
#include "platform/windowing/Application.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

struct LabelOnForm {
  LabelOnForm() {
    Form->SetBounds(100, 100, 400, 200);
    Label.SetIsHtml(true);
  }

  SIZE Extent(std::wstring_view text) const { return MeasuringCanvas(Label.Font()).TextExtent(text); }

  // Declared before the label, because members are created in this order and the label needs the
  // form as its owner and parent.
  ScopedComponent<TForm> Form = CreateScoped<TForm>();
  THtmlLabel& Label = CreateChild<THtmlLabel>(*Form, *Form);
};

TEST_CASE_FIXTURE(LabelOnForm, "a label wraps in the width it was given and takes the size of its text") {
  const SIZE one_line = Extent(L"000 000");
  Label.SetWordWrap(true);
  Label.SetWidth(one_line.cx + 5);
  Label.SetCaption(L"0");
  // The label shrinks to its text but has to remember the width it was given.
  CHECK(Label.Width() == Extent(L"0").cx);
  Label.SetCaption(L"000 <u>000</u> 000");
  // The long text wraps at the given width, not at the shrunken one. The result is two lines as
  // wide as "000 000", without the 5 spare pixels.
  CHECK(RectSize(Label.Bounds()) == SIZE{one_line.cx, 2 * one_line.cy});
  Label.SetWidth(300);
  CHECK(RectSize(Label.Bounds()) == Extent(L"000 000 000"));
  // The label takes its font from the form and has to measure itself again.
  Form->Font().SetSize(14);
  CHECK(RectSize(Label.Bounds()) == Extent(L"000 000 000"));

  wchar_t spoken[32] = {};
  GetWindowTextW(Label.Handle(), spoken, std::size(spoken));
  // The window text has no tags, so a screen reader speaks what is seen.
  CHECK(std::wstring(spoken) == L"000 000 000");

  Label.SetIsHtml(false);
  CHECK(Label.PlainText() == Label.Caption());
}

TEST_CASE_FIXTURE(LabelOnForm, "only a click on a link is reported, and its handler may free the label") {
  std::wstring clicked;
  Label.SetCaption(L"Siehe <a href=\"kapitel/7\">Kapitel 7</a>");
  Label.OnLinkClick = [&](TComponent& sender, const std::wstring& href) {
    // The label is gone after this line, yet href is read on the next one. The control must keep
    // the string alive until the handler returns, and touch nothing of itself afterwards.
    sender.Free();
    clicked += href;
  };
  ShowAndWait(*Form);
  ClickAt(Label, {3, 5});
  // The right button on the link, like the left one on plain text before it, reports nothing.
  ClickAt(Label, {Label.Width() - 3, 5}, MouseButton::Right);
  CHECK(clicked.empty());
  // A late report of the first click's place may come after the mouse was put on the link.
  CHECK(PumpUntil([&] {
    MoveMouse(Label, {Label.Width() - 3, 5});
    return Label.Cursor == crHandPoint;
  }));
  ClickAt(Label, {Label.Width() - 3, 5});
  CHECK(clicked == L"kapitel/7");
}

TEST_CASE_FIXTURE(LabelOnForm, "hints understand mark-up while the hint component is enabled") {
  Label.SetCaption(L"Zahnrad");
  Label.Hint = L"<b>Teil</b> 7\r\nStahl & Eisen";
  ShowAndWait(*Form);
  {
    // Mark-up works as long as this component lives. Once the block ends, the same hint appears
    // with its tags as typed.
    THtmlHint hint;
    hint.SetEnabled(true);
    const THintWindow& shown = HoverForHint(Label);
    CHECK(shown.Text() == L"Teil 7\r\nStahl & Eisen");
    CHECK(shown.Height() >= 2 * Extent(L"x").cy);
  }
  CHECK(HoverForHint(Label).Text() == Label.Hint);
}

TEST_CASE_FIXTURE(LabelOnForm, "hint windows leave nothing behind") {
  THtmlHint hint;
  // The test runs once for each subcase, first with the component disabled and then enabled.
  SUBCASE("plain") {}
  SUBCASE("with mark-up") { hint.SetEnabled(true); }
  Label.SetCaption(L"Zahnrad");
  Label.Hint = L"<b>Teil</b> <font size=5>7</font>";
  ShowAndWait(*Form);
  CheckNoLeaks([&] {
    HoverForHint(Label).Update();
    // Takes the hint down inside the measured function, so its window is not counted as left over.
    Application().Hints().CancelHint();
  });
}

TEST_CASE_FIXTURE(LabelOnForm, "labels leave nothing behind") {
  ShowAndWait(*Form);
  CheckNoLeaks([&] {
    // Created and destroyed inside the measured function, while the form around it stays.
    const auto label = CreateScoped<THtmlLabel>();
    label->SetParent(Form.Get());
    label->SetIsHtml(true);
    label->SetCaption(L"<b>a</b> <font size=5>b</font> <a href=c>c</a>");
    label->Repaint();
  });
}

}  // namespace
}  // namespace bv::test
