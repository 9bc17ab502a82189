#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Scope.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Menu.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/Screen.h"
#include "tests/support/Leaks.h"
#include "tests/support/SystemWindows.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

// The application's hint right after each selection in a menu, whatever selects another entry later.
std::vector<std::wstring>* selection_hints = nullptr;

LRESULT CALLBACK NoteSelectionHint(int code, WPARAM sender, LPARAM call) {
  if (code == HC_ACTION && reinterpret_cast<const CWPRETSTRUCT*>(call)->message == WM_MENUSELECT && selection_hints) {
    selection_hints->push_back(Application().Hints().Hint);
  }
  return CallNextHookEx(nullptr, code, sender, call);
}

// A form with an edit, a menu bar and a context menu. The commands note their captions.
struct Menus {
  Menus() {
    for (TMenuItem* parent : {&file, &popup.Items()}) {
      Command(*parent, L"&Neu").Hint = L"kurz|Legt etwas an";
      parent->Add(*form, kSeparatorCaption);
      Command(*parent, L"&Drucken").SetEnabled(false);
      Command(parent->Add(*form, L"&Zuletzt"), L"&Alt");
    }
    popup.AttachTo(edit);
  }

  TMenuItem& Command(TMenuItem& parent, std::wstring_view caption) {
    return parent.Add(*form, caption, [this](TComponent& item) { clicked += static_cast<TMenuItem&>(item).Caption(); });
  }

  // Shows the form with the mouse away from it: Windows selects the entry under the mouse, a late report of an earlier
  // move included, and the keys would then start from that one.
  void ShowWithMouseAway() {
    ShowAndWait(*form);
    MoveMouseTo({Screen().Width() - 1, Screen().Height() - 1});
  }

  static RECT EntryRect(TForm& form, TMenu& menu, int position) {
    RECT rect{};
    GetMenuItemRect(form.Handle(), menu.Handle(), position, &rect);
    return rect;
  }

  ScopedComponent<TForm> form = CreateScoped<TForm>();
  TEdit& edit = CreateChild<TEdit>(*form, *form);
  TMainMenu& bar = Create<TMainMenu>(*form);
  TPopupMenu& popup = Create<TPopupMenu>(*form);
  TMenuItem& file = bar.Items().Add(*form, L"&Datei");
  std::wstring clicked;
};

}  // namespace

TEST_CASE_FIXTURE(Menus, "the keyboard operates the menus, whoever draws them") {
  ShowWithMouseAway();
  for (const MenuDrawStyle style : {MenuDrawStyle::Normal, MenuDrawStyle::Office2003}) {
    CAPTURE(static_cast<int>(style));
    bar.SetDrawStyle(style);
    popup.SetDrawStyle(style);
    clicked.clear();
    {
      // The menu opens with its first entry selected, and that shows its hint. A late report of the mouse, or a
      // control that learns late that the mouse left, may take it away again before anyone looks.
      std::vector<std::wstring> hints;
      const ScopedValue noting(selection_hints, &hints);
      const UniqueHook hook(SetWindowsHookExW(WH_CALLWNDPROCRET, NoteSelectionHint, nullptr, GetCurrentThreadId()));
      REQUIRE(hook);
      const WhenShown user(kMenuClass, [](HWND) { QueueKeys({'Z', 'A'}); });
      PressKey('D', {ShiftKey::Alt});
      CHECK(PumpUntil([&] { return !clicked.empty(); }));
      CHECK(std::ranges::find(hints, L"Legt etwas an") != hints.end());
    }
    const WhenShown user(kMenuClass, [](HWND) { QueueKeys({VK_DOWN, VK_RETURN}); });
    PressKey(VK_APPS);
    CHECK(clicked == L"&Alt&Neu");
    CHECK(edit.Focused());
    CHECK(edit.Text() == L"");
  }
}

TEST_CASE_FIXTURE(Menus, "a right click opens the context menu of the control or its parent, and Esc chooses nothing") {
  TControl* child = nullptr;
  SUBCASE("a plain control") { child = &CreateChild<TControl>(*form, *form); }
  SUBCASE("an edit without Windows' menu") { child = &CreateChild<TEdit>(*form, *form); }
  child->SetBounds(0, 50, 50, 50);
  popup.AttachTo(*form);
  ShowAndWait(*form);
  const WhenShown user(kMenuClass, [&](HWND menu) {
    RECT rect;
    GetWindowRect(menu, &rect);
    CHECK(TopLeft(rect) == child->ClientToScreen({10, 10}));
    QueueKeys({VK_DOWN, VK_ESCAPE});
  });
  ClickAt(*child, {10, 10}, MouseButton::Right);
  CHECK(clicked == L"");
}

TEST_CASE_FIXTURE(Menus, "the bar follows its items, font and spacing, and leaves the client size alone") {
  const SIZE client = RectSize(form->ClientRect());
  ShowAndWait(*form);
  CHECK(RectSize(form->ClientRect()) == client);

  bar.SetSystemFont(false);
  const auto width = [&] { return RectWidth(EntryRect(*form, bar, 0)); };
  const int plain = width();
  bar.SetItemSpace(10);
  CHECK(width() == plain + 10);
  bar.Font().SetStyle({fsBold});
  CHECK(width() > plain + 10);

  file.SetCaption(L"&File");
  wchar_t text[20] = {};
  GetMenuStringW(GetMenu(form->Handle()), 0, text, std::size(text), MF_BYPOSITION);
  CHECK(TextAt(text) == L"&File");
  file.Items()[0]->Free();
  const HMENU submenu = GetSubMenu(GetMenu(form->Handle()), 0);
  CHECK(GetMenuItemCount(submenu) == 3);
  CHECK((GetMenuState(submenu, 1, MF_BYPOSITION) & MF_GRAYED));

  bar.Free();
  CHECK(GetMenu(form->Handle()) == nullptr);
  CHECK(RectSize(form->ClientRect()) == client);
  file.SetCaption(L"outlives its menu");
}

TEST_CASE_FIXTURE(Menus, "a command may free the form") {
  file.Items()[0]->OnClick = [&](TComponent&) { form->Free(); };
  const HMENU handles[] = {bar.Handle(), GetSubMenu(bar.Handle(), 0), popup.Handle()};
  ShowWithMouseAway();
  const WhenShown user(kMenuClass, [](HWND) { QueueKeys({'N'}); });
  PressKey('D', {ShiftKey::Alt});
  CHECK(PumpUntil([&] { return !form; }));
  for (const HMENU handle : handles) CHECK(!IsMenu(handle));
}

TEST_CASE("menus leak nothing") {
  CheckNoLeaks([] {
    Menus menus;
    menus.bar.SetDrawStyle(MenuDrawStyle::Office2003);
    menus.form->Handle();
    menus.popup.Handle();
  });
}

}  // namespace bv::test
