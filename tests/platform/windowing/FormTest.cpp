/*
 * Puts forms through real key presses, window messages and modal loops, and checks where focus,
 * clicks, enabled state, icons and events end up. Most cases create a TStopsForm, show it and then
 * press keys; its stops 0 and 2 lie on the form itself and stop 1 in the container between them.
 * Where ShowModal or a popup menu blocks the test, the next steps run from a WhenModal callback or
 * a timer. The Application object is shared by the whole program, so cases that give it a window,
 * an icon or an idle handler must end with these taken back.
 */
#include <tuple>

#include "platform/core/Exception.h"
#include "platform/windowing/Screen.h"
#include "tests/platform/windowing/Probes.h"

namespace bv::test {
namespace {

// Makes a window of the system class EDIT, which the library did not create. Without a parent it
// is a top-level window, and its text "Host" is what the application later reports as its title.
UniqueWindow ForeignWindow(DWORD style, HWND parent = nullptr) {
  return UniqueWindow(
      CreateWindowW(L"EDIT", L"Host", style | WS_VISIBLE, 0, 0, 200, 100, parent, nullptr, nullptr, nullptr));
}

TEST_CASE("Tab walks the tab stops that can take the focus, under a plain message loop") {
  const auto form = CreateScoped<TStopsForm>();
  const auto& stops = form->Stops;
  ShowAndWait(*form);
  CHECK(stops[0]->Focused());
  PressKey(VK_TAB);
  CHECK(stops[1]->Focused());
  // From stop 1 the first Shift+Tab goes back to stop 0, and the second wraps round to stop 2.
  PressKey(VK_TAB, {ShiftKey::Shift});
  PressKey(VK_TAB, {ShiftKey::Shift});
  CHECK(stops[2]->Focused());

  form->Container->SetEnabled(false);
  // Stop 1 cannot take the focus while its container is disabled, so one step back from stop 2
  // lands on stop 0.
  PressKey(VK_TAB, {ShiftKey::Shift});
  CHECK(stops[0]->Focused());
  PressKey(VK_RIGHT);
  CHECK(stops[2]->Focused());
  // Hiding the focused stop must move the focus at once; stop 0 is the only one left that can take
  // it.
  stops[2]->SetVisible(false);
  CHECK(stops[0]->Focused());
}

TEST_CASE("dialog keys and mnemonics reach their control, unless the form's preview takes them") {
  const auto form = CreateScoped<TStopsForm>();
  const auto& stops = form->Stops;
  // Two stops claim Return, so the click counts show that the focused one, stop 1, is served and
  // not the first in order.
  stops[0]->DialogKey = stops[1]->DialogKey = VK_RETURN;
  // The doubled ampersand is a literal one, so the mnemonic is Q and not the space behind it.
  stops[2]->SetCaption(L"Save && &Quit");
  form->SetActiveControl(stops[1]);
  ShowAndWait(*form);

  PressKey(VK_RETURN);
  PressKey('Q', {ShiftKey::Alt});
  // The mnemonic also works without Alt, which makes the second click of stop 2. The space that
  // follows matches neither a mnemonic nor a dialog key.
  PressKey('Q');
  PressKey(VK_SPACE);
  form->KeyPreview = true;
  // Setting the key to 0 consumes it in the preview, so this second Return never reaches stop 1
  // and its count stays at 1.
  form->OnKeyDown = [](TComponent&, WORD& key, TShiftState) { key = 0; };
  PressKey(VK_RETURN);
  CHECK(stops[0]->Clicks == 0);
  CHECK(stops[1]->Clicks == 1);
  CHECK(stops[2]->Clicks == 2);
}

TEST_CASE("a foreign window inside a form passes on the dialog keys that it does not want") {
  const auto form = CreateScoped<TStopsForm>();
  form->Stops[2]->DialogKey = VK_ESCAPE;
  ShowAndWait(*form);
  const UniqueWindow edit = ForeignWindow(WS_CHILD, form->Container->Handle());
  SetFocus(edit.Get());
  // An edit control uses the arrow keys itself, so Right must not move the focus to another stop.
  // It has no use for Esc, which goes on to stop 2.
  PressKey(VK_RIGHT);
  CHECK(GetFocus() == edit.Get());
  PressKey(VK_ESCAPE);
  CHECK(form->Stops[2]->Clicks == 1);

  // The Esc that closes its menu is not the form's.
  const UniqueMenu menu(CreatePopupMenu());
  AppendMenuW(menu.Get(), MF_STRING, 1, L"Kopieren");
  TTimer user;
  user.OnTimer = [&](TComponent&) {
    // TrackPopupMenu blocks until the menu closes. Should the Esc reach the form instead, the
    // count rises to 2 and a later tick ends the menu, so that the test fails rather than hangs.
    // This line must therefore stand before the return that limits the key press to the first
    // tick.
    if (form->Stops[2]->Clicks > 1) EndMenu();
    if (user.Tag++ > 0) return;
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
  };
  user.SetInterval(1);
  user.SetEnabled(true);
  TrackPopupMenu(menu.Get(), TPM_RETURNCMD, 50, 50, 0, edit.Get(), nullptr);
  CHECK(form->Stops[2]->Clicks == 1);
}

TEST_CASE("nested modal forms disable the windows below them and give them back") {
  const UniqueWindow host = ForeignWindow(WS_OVERLAPPEDWINDOW);
  const auto outer = CreateScoped<TStopsForm>();
  const auto inner = CreateScoped<TStopsForm>();
  SetActiveWindow(host.Get());

  const WhenModal user([&](TForm&) {
    outer->Stops[2]->SetFocus();
    const WhenModal inner_user([&](TForm&) {
      // Changing the border icons must not enable the outer form again while the inner one is
      // modal. The handle is asked for anew afterwards.
      outer->SetBorderIcons({biSystemMenu});
      CHECK_FALSE(IsWindowEnabled(outer->Handle()));
      // A form that is already in its modal loop refuses a second one.
      CHECK_THROWS_AS(inner->ShowModal(), EInvalidOperation);
      SendMessageW(inner->Handle(), WM_CLOSE, 0, 0);
    });
    CHECK(inner->ShowModal() == mrCancel);
    CHECK(outer->Stops[2]->Focused());
    // The end of the inner loop gives back only the outer form; the host stays disabled until the
    // outer loop ends too.
    CHECK_FALSE(IsWindowEnabled(host.Get()));
    outer->SetModalResult(mrYes);
  });
  CHECK(outer->ShowModal() == mrYes);
  CHECK_FALSE(outer->Visible());
  CHECK(IsWindowEnabled(host.Get()));
  CHECK(GetActiveWindow() == host.Get());
}

TEST_CASE("a modal loop ends when its form is freed, and passes a WM_QUIT on") {
  const auto form = CreateScoped<TStopsForm>();
  TTimer timer;
  timer.SetInterval(1);
  timer.SetEnabled(true);
  timer.OnTimer = [](TComponent&) { Application().Terminate(); };
  CHECK(form->ShowModal() == mrCancel);
  MSG message;
  Application().ProcessMessages();
  // The WM_QUIT must still be there after both the modal loop and ProcessMessages. Removing it
  // here keeps it from ending the second ShowModal below.
  REQUIRE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

  timer.OnTimer = [&](TComponent&) {
    // Stopped first, so that no later tick calls Free on a form that has gone.
    timer.SetEnabled(false);
    form->Free();
  };
  CHECK(form->ShowModal() == mrCancel);
}

TEST_CASE("forms outlive the application window, hidden, and can be shown again") {
  UniqueWindow host = ForeignWindow(WS_OVERLAPPEDWINDOW);
  Application().SetHandle(host.Get());
  const auto modeless = CreateScoped<TStopsForm>();
  const auto modal = CreateScoped<TStopsForm>();
  ShowAndWait(*modeless);
  modeless->Stops[2]->SetFocus();

  // Destroying the application's window from inside the modal loop ends that loop with mrCancel
  // and clears the application's handle.
  const WhenModal user([&](TForm&) { host.Reset(); });
  CHECK(modal->ShowModal() == mrCancel);
  CHECK(Application().Handle() == nullptr);
  for (TForm* form : {modeless.Get(), modal.Get()}) {
    CHECK_FALSE(form->Visible());
    CHECK_FALSE(IsWindowVisible(form->Handle()));
  }
  ShowAndWait(*modeless);
  CHECK(modeless->Stops[2]->Focused());
}

TEST_CASE("a form is centred when first shown, keeps its least size, and closes as OnClose says") {
  const auto form = CreateScoped<TStopsForm>();
  form->Position = poScreenCenter;
  // The least size exceeds the 300 by 100 client area that BuildLayout sets, so the form opens at
  // exactly 400 by 200.
  form->SetConstraints({.MinWidth = 400, .MinHeight = 200});
  ShowAndWait(*form);
  CHECK(form->Bounds() == Centered({400, 200}, Screen().MonitorWorkArea(0)));
  // Resizes through Windows and not through the form, to show that the limits hold there as well:
  // 50 by 50 becomes 400 by 200.
  SetWindowPos(form->Handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER);
  CHECK(form->Bounds() == RECT{0, 0, 400, 200});

  TCloseAction wanted = caNone;
  form->OnClose = [&](TComponent&, TCloseAction& action) { action = wanted; };
  form->Close();
  CHECK(form->Visible());
  wanted = caFree;
  form->Close();
  // The form is freed while messages are pumped, and the scoped pointer then tests as empty.
  CHECK(PumpUntil([&] { return !form; }));
}

TEST_CASE("an application icon that is loaded on first use reaches every form that is shown") {
  const auto big_icon_of = [](TForm& form) {
    return reinterpret_cast<HICON>(SendMessageW(form.Handle(), WM_GETICON, ICON_BIG, 0));
  };
  int loads = 0;
  const auto load = [&loads] {
    ++loads;
    return TIcon::FromResource(nullptr, IDI_INFORMATION);
  };
  const auto hidden = CreateScoped<TForm>();
  // Creates the window without showing it, which must not be enough to load the icon.
  hidden->Handle();

  SUBCASE("a form shown later") {
    Application().SetIconLoader(load);
    CHECK(loads == 0);
    ShowAndWait(*hidden);
    CHECK(loads == 1);
    CHECK(big_icon_of(*hidden) == Application().Icon().Handle());
    CHECK(big_icon_of(*hidden) != nullptr);
  }
  SUBCASE("a form already shown") {
    const auto shown = CreateScoped<TForm>();
    ShowAndWait(*shown);
    Application().SetIconLoader(load);
    // With a form on the screen the loader runs at once, without waiting for a request.
    CHECK(loads == 1);
    CHECK(big_icon_of(*shown) == Application().Icon().Handle());
    CHECK(big_icon_of(*shown) != nullptr);
  }
  SUBCASE("an icon set before anyone asks") {
    Application().SetIconLoader(load);
    const TIcon own = TIcon::FromResource(nullptr, IDI_WARNING);
    // An icon set directly takes the place of the loader, which then never runs.
    Application().SetIcon(own);
    ShowAndWait(*hidden);
    CHECK(loads == 0);
    CHECK(big_icon_of(*hidden) == own.Handle());
  }
  CHECK(loads <= 1);
  Application().SetIcon({});
}

TEST_CASE("the application follows its adopted window and gets idle under a foreign loop") {
  TApplication& application = Application();
  const UniqueWindow host = ForeignWindow(WS_OVERLAPPEDWINDOW);
  std::string events;
  const ScopedValue minimize(application.OnMinimize, [&](TComponent&) { events += "minimised "; });
  const ScopedValue restore(application.OnRestore, [&](TComponent&) { events += "restored"; });
  application.SetHandle(host.Get());
  CHECK(application.Title() == L"Host");

  for (const int command : {SC_MINIMIZE, SC_RESTORE}) {
    PostMessageW(host.Get(), WM_SYSCOMMAND, command, 0);
    // The state change is noticed with a message that comes after it, so each command is followed
    // by an empty one.
    PostMessageW(host.Get(), WM_NULL, 0, 0);
    Pump();
  }
  CHECK(events == "minimised restored");

  int idle_calls = 0;
  // Idle calls repeat until done is true, so the single message posted below leads to three of
  // them.
  application.SetOnIdle([&](TComponent&, bool& done) { done = ++idle_calls >= 3; });
  PostMessageW(host.Get(), WM_NULL, 0, 0);
  CHECK(PumpUntil([&] { return idle_calls >= 3; }));
  application.SetOnIdle(nullptr);
  application.SetHandle(nullptr);
}

TEST_CASE("asking whether the application is minimised fires no event; the next message does") {
  TApplication& application = Application();
  const UniqueWindow host = ForeignWindow(WS_OVERLAPPEDWINDOW);
  std::string events;
  const ScopedValue minimize(application.OnMinimize, [&](TComponent&) { events += "minimised "; });
  const ScopedValue restore(application.OnRestore, [&](TComponent&) { events += "restored "; });
  application.SetHandle(host.Get());
  // Declared after the host, so it runs before the host window is destroyed.
  const ScopeExit let_go([&] { application.SetHandle(nullptr); });

  for (const auto& [command, minimized, event] :
       {std::tuple{SW_MINIMIZE, true, "minimised "}, std::tuple{SW_RESTORE, false, "restored "}}) {
    events.clear();
    ShowWindow(host.Get(), command);
    CHECK(application.IsMinimized() == minimized);
    // Asked twice, because the first query must neither fire the event nor change the answer of
    // the second.
    CHECK(application.IsMinimized() == minimized);
    CHECK(events == "");
    PostMessageW(host.Get(), WM_NULL, 0, 0);
    Pump();
    CHECK(events == event);
  }
}

}  // namespace
}  // namespace bv::test
