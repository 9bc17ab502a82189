/*
 * Tests the base behaviour that controls share: alignment, inherited colours and fonts, mouse and
 * hints, exceptions in handlers, and lifetime. Much of it is about objects freed at awkward
 * moments, such as a form freed by a click on its own button or a control freed while it is being
 * resized. Many checks are made with windows already on the screen, where a change must reach both
 * the control and its window.
 */
#include "platform/core/Exception.h"
#include "platform/windowing/Clipboard.h"
#include "platform/windowing/Hints.h"
#include "tests/platform/windowing/Probes.h"
#include "tests/support/Leaks.h"

namespace bv::test {
namespace {

TControl& AddAligned(TForm& form, TAlign align, SIZE size) {
  auto& control = CreateChild<TControl>(form, form);
  control.SetBounds(RectAt({}, size));
  control.SetAlign(align);
  return control;
}

TEST_CASE("aligned controls share the client area, before and after there are windows") {
  const auto form = CreateScoped<TForm>();
  form->SetClientSize({300, 200});
  auto& client = AddAligned(*form, alClient, {});
  auto& left = AddAligned(*form, alLeft, {40, 0});
  auto& top = AddAligned(*form, alTop, {0, 50});
  auto& bottom = AddAligned(*form, alBottom, {0, 30});
  // The order of creation does not matter between the kinds: top and bottom take the full width
  // first, left gets the height between them, from 50 to 200 - 30 = 170, and the client control
  // the rest, although it was added first.
  CHECK(left.Bounds() == RECT{0, 50, 40, 170});
  CHECK(client.Bounds() == RECT{40, 50, 300, 170});

  ShowAndWait(*form);
  top.SetVisible(false);
  bottom.SetHeight(20);
  // Resizes through Windows and not through the form, so the layout must react to the message. The
  // hidden top control gives up its 50 pixels, and the bottom one now starts at 180.
  MoveWindow(form->Handle(), 0, 0, form->Width() + 100, form->Height(), TRUE);
  CHECK(client.Bounds() == RECT{40, 0, 400, 180});
  CHECK(client.ClientToScreen({}) == form->ClientToScreen({40, 0}));
}

TEST_CASE("colour and font follow the parent until they are set, and a transparent control shows the parent") {
  const auto form = CreateScoped<TStopsForm>();
  form->Stops[0]->Font().SetSize(20);
  form->Stops[0]->SetColor(clBlue);
  form->Stops[1]->SetColor(clBlue);
  form->Stops[1]->SetTransparent(true);
  ShowAndWait(*form);
  // Changed after the windows exist: the new values must reach the controls that follow their
  // parent and pass by those with values of their own.
  form->Font().SetSize(12);
  form->SetColor(clRed);
  form->Container->SetColor(clLime);

  CHECK(form->Stops[0]->Font().Size() == 20);
  CHECK(form->Stops[1]->Font().Size() == 12);
  const TBitmap shown = CaptureClient(*form);
  CHECK(shown.Pixel({5, 5}) == clBlue);
  // This stop was given blue itself, but being transparent it shows the container's lime.
  CHECK(shown.Pixel({105, 5}) == clLime);
  CHECK(shown.Pixel({205, 5}) == clRed);
}

TEST_CASE("the mouse enters, clicks, brings up the hint and leaves") {
  const auto form = CreateScoped<TStopsForm>();
  HintPresenter& hints = Application().Hints();
  form->Container->Hint = L"short|long";
  ShowAndWait(*form);

  TStop& stop = *form->Stops[1];
  // The part before the bar appears in the hint window, the part after it in the presenter's Hint.
  CHECK(HoverForHint(stop).Caption() == L"short");
  CHECK(stop.MouseInside());
  CHECK(hints.Hint == L"long");
  // The hint window must not take the activation away from the form.
  CHECK(GetActiveWindow() == form->Handle());

  MoveMouse(*form, {5, 90});
  CHECK(PumpUntil([&] { return !stop.MouseInside() && !hints.ShownWindow(); }));
  ClickOn(stop);
  CHECK(stop.Clicks == 1);
  CHECK(stop.Focused());
}

TEST_CASE("a handler's exception goes to the application, and a handler may free its form") {
  const ReportedErrors errors;
  const auto form = CreateScoped<TStopsForm>();
  ShowAndWait(*form);
  form->Stops[0]->OnClick = [](TComponent&) { throw Exception(L"click"); };
  ClickOn(*form->Stops[0]);

  TTimer timer;
  timer.OnTimer = [&](TComponent&) {
    // Stops the timer before throwing, so that exactly one message is reported.
    timer.SetEnabled(false);
    throw Exception(L"tick");
  };
  timer.SetInterval(1);
  timer.SetEnabled(true);
  CHECK(PumpUntil([&] { return !timer.Enabled(); }));
  CHECK(errors.Messages == TWideStringList{L"click", L"tick"});

  // Kept in a variable, because the form can no longer be asked for its window after the click.
  const HWND window = form->Handle();
  form->Stops[1]->OnClick = [&](TComponent&) { form->Free(); };
  ClickOn(*form->Stops[1]);
  CHECK_FALSE(form);
  CHECK_FALSE(IsWindow(window));
}

// A freed control's memory is made unusable, so that whatever still touches it crashes.
template <class Base>
class TFenced : public Base {
 public:
  // Each object gets pages of its own. Decommitting them leaves the addresses reserved, so they
  // are not handed out again and any later access faults at once.
  static void* operator new(std::size_t size) { return VirtualAlloc(nullptr, size, MEM_COMMIT, PAGE_READWRITE); }
  static void operator delete(void* memory) { VirtualFree(memory, 0, MEM_DECOMMIT); }
};

// As high as its font.
class TLine : public TControl {
  // Ties the height to the font, so that a change of font also resizes the aligned line and with
  // it the control below.
  SIZE FitSize(SIZE size) const override { return {size.cx, Font().Size()}; }
};

TEST_CASE("OnResize may free the control or its form, whatever changed the size") {
  using Change = void (*)(TForm & form, TControl & line);
  // Each entry resizes the client-aligned control by another route: the form's width, a message
  // from Windows, a font inherited or set directly, and the line being hidden, no longer aligned
  // or taken off the form.
  const Change changes[] = {
      [](TForm& form, TControl&) { form.SetWidth(500); },
      [](TForm& form, TControl&) { MoveWindow(form.Handle(), 0, 0, 500, 300, TRUE); },
      [](TForm& form, TControl&) { form.Font().SetSize(20); },
      [](TForm&, TControl& line) { line.Font().SetSize(20); },
      [](TForm&, TControl& line) { line.SetVisible(false); },
      [](TForm&, TControl& line) { line.SetAlign(alNone); },
      [](TForm&, TControl& line) { line.SetParent(nullptr); },
  };
  for (const Change change : changes) {
    for (const bool whole_form : {false, true}) {
      const auto form = CreateScoped<TFenced<TForm>>();
      auto& line = CreateChild<TFenced<TLine>>(*form, *form);
      const Watch<TControl> rest = &CreateChild<TFenced<TControl>>(*form, *form);
      line.SetAlign(alTop);
      rest->SetAlign(alClient);
      // The window is created before the handler is attached, so that only the change under test
      // can set it off.
      form->Handle();
      // Frees either the resized control or the whole form while the code that changed the size is
      // still running. The watch must be empty in both cases.
      rest->OnResize = [&](TComponent& sender) { (whole_form ? *form : sender).Free(); };
      change(*form, line);
      CHECK_FALSE(rest);
    }
  }
}

TEST_CASE("a child outlives its parent without a window") {
  const auto form = CreateScoped<TStopsForm>();
  ShowAndWait(*form);
  // Puts the focus inside the container that is about to go. The stop itself survives without a
  // parent, cannot create a window any more, and the focus passes to the next stop.
  form->Stops[1]->SetFocus();
  form->Container->Free();
  CHECK(form->Stops[1]->Parent() == nullptr);
  CHECK_THROWS_AS(form->Stops[1]->Handle(), EInvalidOperation);
  CHECK(form->Stops[2]->Focused());
}

TEST_CASE("the clipboard takes text that the ANSI code page lacks") {
  SetClipboardText(L"Größe Ω");
  CHECK(ClipboardText() == L"Größe Ω");
}

TEST_CASE("forms, controls and timers leave nothing behind") {
  CheckNoLeaks([] {
    const auto form = CreateScoped<TStopsForm>();
    // The timer is left running, so freeing the form must also end it.
    Create<TTimer>(*form).SetEnabled(true);
    form->Stops[0]->Repaint();
    form->Handle();
  });
}

TEST_SUITE("120 dpi") {
  TEST_CASE("a layout is scaled to the screen") {
    const auto form = CreateScoped<TStopsForm>();
    ShowAndWait(*form);
    // Scaling from 96 to 120 dpi multiplies by 1.25: a stop at 200 moves to 250, and a height of
    // 20 becomes 25.
    CHECK(form->ClientRect() == RECT{0, 0, 375, 125});
    CHECK(form->Stops[2]->Bounds() == RECT{250, 0, 325, 25});
    CHECK(form->Stops[2]->Font().Height() == -13);
  }
}

}  // namespace
}  // namespace bv::test
