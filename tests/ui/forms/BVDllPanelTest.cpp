#include "ui/forms/BVDllPanel.h"

#include <algorithm>

#include "platform/widgets/Button.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv {
namespace {

using namespace test;

class THostingForm : public TBVFormWithDLLSupport {
  bool SkipFormResource() const override { return true; }
};

// A button, a panel that hosts three fields of another library, and another button.
struct Hosting {
  Hosting() {
    panel.SetTop(30);
    after.SetTop(80);
    for (TButton* button : {&before, &after}) {
      button->OnClick = [this](TComponent& sender) { clicks += sender.Name() + ";"; };
    }
    const auto create = FindExport<HWND (*)(HWND)>(library.Get(), "CreateHostedWindow");
    REQUIRE((create != nullptr));
    hosted = create(panel.Handle());
    ShowAndWait(*form);
  }

  HWND Field(int number) const { return GetDlgItem(hosted, number); }
  LRESULT Tell(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SendMessageW(panel.Handle(), message, wparam, lparam);
  }

  // The name of the focused control, or the number of the innermost field that holds the focus. The fields are
  // numbered from 1 to 3; windows that a control makes for itself, as a combo box its edit field, are not.
  std::string Focus() const {
    HWND focus = GetFocus();
    if (const TControl* control = Window::ControlOf(focus)) return control->Name();
    const auto is_field = [](HWND window) { return GetDlgCtrlID(window) >= 1 && GetDlgCtrlID(window) <= 3; };
    while (focus && GetParent(focus) != hosted && !is_field(focus)) focus = GetParent(focus);
    return std::to_string(GetDlgCtrlID(focus));
  }

  void Host(const char* create_name) {
    DestroyWindow(hosted);
    const auto create = FindExport<HWND (*)(HWND)>(library.Get(), create_name);
    REQUIRE((create != nullptr));
    hosted = create(panel.Handle());
  }

  // Where the focus is after each of so many presses of Tab.
  std::string Tabs(int count, TShiftState shift = {}) const {
    std::string stops;
    for (int press = 0; press < count; ++press) {
      PressKey(VK_TAB, shift);
      stops += Focus() + " ";
    }
    return stops;
  }

  UniqueModule library{LoadLibraryW(BesideProgram(L"HostedWindow.dll").c_str())};
  std::string clicks;
  ScopedComponent<THostingForm> form = CreateScoped<THostingForm>();
  TButton& before = CreateChild<TButton>(*form, *form, "before");
  TDLLPanel& panel = CreateChild<TDLLPanel>(*form, *form, "panel");
  TButton& after = CreateChild<TButton>(*form, *form, "after");
  HWND hosted = nullptr;
};

TEST_CASE_FIXTURE(Hosting, "Tab leads into, through and out of a hosted window") {
  CHECK(Tabs(5) == "1 2 3 after before ");
  CHECK(Tabs(5, {ShiftKey::Shift}) == "after 3 2 1 before ");
  for (const int number : {1, 2, 3}) CHECK(GetWindowTextLengthW(Field(number)) == 0);

  // An answer that is no visible tab stop is the end of the hosted controls.
  ShowWindow(Field(3), SW_HIDE);
  CHECK(Tabs(3) == "1 2 after ");
}

// A hook that refuses the focus to one window, as a hosted library may.
HWND refused_focus = nullptr;
LRESULT CALLBACK RefuseFocus(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_SETFOCUS && reinterpret_cast<HWND>(wparam) == refused_focus) return 1;
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_CASE_FIXTURE(Hosting, "Tab leaves a hosted window at a control that cannot take the focus") {
  UniqueHook hook;
  const ScopeExit forget([] { refused_focus = nullptr; });
  SUBCASE("a disabled control") { EnableWindow(Field(2), FALSE); }
  SUBCASE("a control inside a disabled one") {
    const HWND inner = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, Field(2),
                                     nullptr, nullptr, nullptr);
    REQUIRE(inner);
    CHECK(std::ranges::count(TBVFormWithDLLSupport::ListDllTabWindows(panel), inner) == 1);
    EnableWindow(Field(2), FALSE);
    CHECK(std::ranges::count(TBVFormWithDLLSupport::ListDllTabWindows(panel), inner) == 0);
  }
  SUBCASE("a control that refuses it") {
    refused_focus = Field(2);
    hook.Reset(SetWindowsHookExW(WH_CBT, RefuseFocus, nullptr, GetCurrentThreadId()));
    REQUIRE(hook);
  }
  // The hosted window names the second field all the same. That ends the way through it, and the key is the form's.
  CHECK(Tabs(3) == "1 after before ");
  CHECK(Tabs(3, {ShiftKey::Shift}) == "after 3 before ");
  for (const int number : {1, 3}) CHECK(GetWindowTextLengthW(Field(number)) == 0);
}

TEST_CASE_FIXTURE(Hosting, "Tab goes round in a hosted window that is the only stop") {
  before.SetVisible(false);
  after.SetVisible(false);
  ::SetFocus(Field(2));
  CHECK(Tabs(2) == "3 1 ");
  CHECK(Tabs(1, {ShiftKey::Shift}) == "3 ");
}

TEST_CASE_FIXTURE(Hosting, "Tab stays in a hosted window that names the control that has the focus") {
  Host("CreateSingleFieldWindow");
  CHECK(Tabs(3) == "1 1 1 ");
  CHECK(Tabs(2, {ShiftKey::Shift}) == "1 1 ");
}

TEST_CASE_FIXTURE(Hosting, "Tab passes a hosted control that hands the focus to a child") {
  Host("CreateComboBoxWindow");
  CHECK(Tabs(6) == "1 2 3 after before 1 ");
  CHECK(Tabs(5, {ShiftKey::Shift}) == "before after 3 2 1 ");
}

TEST_CASE_FIXTURE(Hosting, "Tab leaves a hosted window at a control that hands the focus back to where it was") {
  // Each window names the control before or after the one that has the focus. When that control hands the focus on to
  // the window inside it that has it already, the key has not moved the focus, and it is the form's.
  struct Case {
    std::string create_name, tabs, shift_tabs;
  };
  const Case cases[] = {
      // Field 1 hands the focus on to field 2 inside it.
      {"CreateForwardingWindow", "2 after before 2 after ", "after 2 before after 2 "},
      // Field 1 is a drop-down combo box, named whatever the window is asked.
      {"CreateSingleComboBoxWindow", "1 after before 1 after ", "after 1 before after 1 "},
      // Field 1 is a child dialog that holds fields 2 and 3 and hands the focus on to field 2.
      {"CreateChildDialogWindow", "2 3 after before 2 ", "after 3 2 before after "},
  };
  for (const auto& [create_name, tabs, shift_tabs] : cases) {
    CAPTURE(create_name);
    Host(create_name.c_str());
    before.SetFocus();
    CHECK(Tabs(5) == tabs);
    before.SetFocus();
    CHECK(Tabs(5, {ShiftKey::Shift}) == shift_tabs);
  }
}

TEST_CASE_FIXTURE(Hosting, "a panel that hosts nothing is an ordinary tab stop") {
  DestroyWindow(hosted);
  CHECK(Tabs(2) == "panel after ");
}

TEST_CASE_FIXTURE(Hosting, "in a hosted window the arrows and Enter are its own, and Esc is the form's") {
  before.Cancel = true;
  after.SetDefault(true);
  REQUIRE(Tabs(1) == "1 ");
  PressKey(VK_DOWN);
  PressKey(VK_TAB, {ShiftKey::Ctrl});
  CHECK(Focus() == "1");

  // The hosted window hands Enter back to the panel: one click, not two.
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  CHECK(clicks == "after;before;");
}

TEST_CASE_FIXTURE(Hosting, "activating the form again puts the focus back where it was") {
  std::string expected = "2";
  REQUIRE(Tabs(2) == "1 2 ");
  SUBCASE("after Tab") {}
  SUBCASE("after a click on a hosted control") {
    ClickAt(panel, {130, 10});
    expected = "3";
  }
  SUBCASE("after a click on one of the form's") {
    ClickOn(after);
    expected = "after";
  }

  const auto other = CreateScoped<TBVForm>();
  ShowAndWait(*other);
  CHECK(GetActiveWindow() == other->Handle());
  SetActiveWindow(form->Handle());
  CHECK(Focus() == expected);
}

TEST_CASE_FIXTURE(Hosting, "the panel names the form's controls without wrapping around") {
  const auto ask = [&](WPARAM which) { return reinterpret_cast<HWND>(Tell(0x4EB, which)); };
  CHECK(ask(0) == before.Handle());
  CHECK(ask(1) == after.Handle());
  CHECK(ask(2) == panel.Handle());

  after.SetFocus();
  CHECK(ask(3) == panel.Handle());
  CHECK(ask(77) == panel.Handle());
  CHECK(ask(2) == nullptr);
  CHECK(form->ActiveControl() == nullptr);

  const auto unowned = CreateScoped<TDLLPanel>();
  unowned->SetParent(form.Get());
  CHECK(unowned->Perform(0x4EB, 0) == 0);
}

TEST_CASE_FIXTURE(Hosting, "the panel clicks the first default button that is visible, enabled and not focused") {
  before.SetDefault(true);
  after.SetDefault(true);
  Tell(0x4EE);
  panel.SetFocus();
  Tell(0x4EE);
  before.SetEnabled(false);
  after.SetVisible(false);
  Tell(0x4EE);
  CHECK(clicks == "after;before;");
}

TEST_CASE_FIXTURE(Hosting, "the panel passes on events and takes the size it is told") {
  std::pair<WPARAM, LPARAM> event;
  panel.OnDllMessage = [&](TComponent&, WPARAM wparam, LPARAM lparam) { event = {wparam, lparam}; };
  CHECK(Tell(0x4EA, 7, -9) == 0);
  CHECK(event == std::pair<WPARAM, LPARAM>{7, -9});

  Tell(0x4ED, 0, MAKELPARAM(400, 300));
  CHECK(panel.Bounds() == RECT{0, 0, 400, 300});
}

TEST_CASE_FIXTURE(Hosting, "mouse activity in a hosted window updates the mouse notices and the hint") {
  std::string values;
  panel.OnDllMouseIdle = [&](TComponent&, bool& value) { values += value ? '1' : '0'; };
  // No messages are dispatched, so the controls learn of the mouse from the idle step alone. A late report of an
  // earlier move may take the mouse back, so a step counts only when Windows showed the mouse in its place before and
  // after.
  const auto rest_at = [&](POINT at, WPARAM wparam = 0) {
    const std::size_t earlier = values.size();
    REQUIRE(PollUntil([&] {
      values.resize(earlier);
      SetCursorPos(at.x, at.y);
      if (CursorPos() != at) return false;
      Tell(0x4EC, wparam);
      return CursorPos() == at;
    }));
  };
  const auto rest_on = [&](TControl& control, WPARAM wparam = 0) { rest_at(control.ClientToScreen({5, 5}), wparam); };
  form->Hint = L"kurz|lang";
  rest_on(before, 5);
  CHECK(before.MouseInside());
  CHECK(Application().Hints().Hint == L"lang");

  rest_on(after);
  CHECK_FALSE(before.MouseInside());
  CHECK(after.MouseInside());
  CHECK(values == "10");

  after.Free();
  SetCapture(panel.Handle());
  rest_on(before);
  CHECK_FALSE(before.MouseInside());
  ReleaseCapture();

  rest_on(*form);
  rest_at({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
  CHECK(Application().Hints().Hint == L"");
}

TEST_CASE("a hosting form leaves nothing behind") {
  CheckNoLeaks([] {
    const auto form = CreateScoped<THostingForm>();
    CreateChild<TDLLPanel>(*form, *form).Handle();
  });
}

}  // namespace
}  // namespace bv
