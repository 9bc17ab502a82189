#include "ui/forms/BVDllPanel.h"

#include <algorithm>

#include "platform/widgets/Button.h"
#include "ui/forms/BVHackApplication.h"
#include "ui/forms/_4forms.h"

namespace bv {
namespace {

// A notice sent during the mouse-idle step can lead back to a panel.
constinit bool MouseIdleRunning = false;

// Null while the panel hosts nothing.
HWND HostedWindow(TDLLPanel& panel) { return GetWindow(panel.Handle(), GW_CHILD); }

HWND AskHostedWindow(TDLLPanel& panel, DllControl which) {
  const HWND hosted = HostedWindow(panel);
  if (!hosted) return nullptr;
  return reinterpret_cast<HWND>(SendMessageW(hosted, kDllNextControlMessage, static_cast<WPARAM>(which), 0));
}

bool HasStyle(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

// Windows gives no focus to a window that is hidden or disabled, or lies in one that is.
bool CanTakeFocus(HWND window) { return HasStyle(window, WS_VISIBLE) && !HasStyle(window, WS_DISABLED); }

void CollectTabWindows(HWND parent, std::vector<HWND>& found) {
  if (!CanTakeFocus(parent)) return;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (CanTakeFocus(child) && HasStyle(child, WS_TABSTOP)) found.push_back(child);
    CollectTabWindows(child, found);
  }
}

}  // namespace

TDLLPanel::TDLLPanel() {
  SetTabStop(true);
  SetBevelOuter(bvNone);
}

LRESULT TDLLPanel::WndProc(const Message& message) {
  switch (message.Id) {
    case kDllEventMessage: WMDllEvent(message); return 0;
    case kDllNextControlMessage: return reinterpret_cast<LRESULT>(WMDllNextControl(message));
    case kDllMouseIdleMessage: WMDllMouseIdle(message); return 0;
    case kDllResizeMessage: WMDllResize(message); return 0;
    case kDllDefaultButtonMessage: WMDllDefaultButton(); return 0;
    default: return TPanel::WndProc(message);
  }
}

void TDLLPanel::WMDllEvent(const Message& message) { Fire(OnDllMessage, *this, message.WParam, message.LParam); }

HWND TDLLPanel::WMDllNextControl(const Message& message) {
  auto* form = dynamic_cast<TBVFormWithDLLSupport*>(Owner());
  if (!form) return nullptr;

  const auto which = static_cast<DllControl>(message.WParam);
  const TControl* start = which > DllControl::Last ? form->ActiveControl() : nullptr;
  const bool forward = which == DllControl::First || which == DllControl::Next;
  if (TControl* next = form->FindNextControlNoWrap(start, forward, true, false)) return next->Handle();
  form->SetActiveControl(nullptr);
  return nullptr;
}

void TDLLPanel::WMDllMouseIdle(const Message& message) {
  if (!MouseIdleRunning) {
    const ScopedValue running(MouseIdleRunning, true);
    PluginMouseIdle(Application());
  }
  bool value = message.WParam != 0;
  Fire(OnDllMouseIdle, *this, value);
}

void TDLLPanel::WMDllResize(const Message& message) { SetBounds(0, 0, LOWORD(message.LParam), HIWORD(message.LParam)); }

void TDLLPanel::WMDllDefaultButton() {
  if (!dynamic_cast<TForm*>(Parent())) return;
  for (TControl* control : Parent()->TabOrderList()) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default() && IsReallyVisible(button) && button->CanFocus() && !button->Focused()) {
      return button->Click();
    }
  }
}

TControl* TBVFormWithDLLSupport::FindNextControlNoWrap(const TControl* start, bool forward, bool check_tab_stop,
                                                       bool check_parent) const {
  TControl* next = FindNextControl(start, forward, check_tab_stop, check_parent);
  if (!start || !next) return next;

  const std::vector<TControl*> order = TabOrderList();
  const auto distance = std::ranges::find(order, next) - std::ranges::find(order, start);
  return (forward ? distance > 0 : distance < 0) ? next : nullptr;
}

TDLLPanel* TBVFormWithDLLSupport::FindFocusedDllPanel(const TControl& parent) {
  for (TControl* child : parent.Children()) {
    if (auto* panel = dynamic_cast<TDLLPanel*>(child); panel && HasFocusInside(*panel)) return panel;
    if (TDLLPanel* panel = FindFocusedDllPanel(*child)) return panel;
  }
  return nullptr;
}

std::vector<HWND> TBVFormWithDLLSupport::ListDllTabWindows(TDLLPanel& panel) {
  std::vector<HWND> found;
  if (const HWND hosted = HostedWindow(panel); hosted && CanTakeFocus(panel.Handle())) {
    CollectTabWindows(hosted, found);
  }
  return found;
}

bool TBVFormWithDLLSupport::FocusNextInDll(TDLLPanel& panel, bool backwards) {
  const HWND next = AskHostedWindow(panel, backwards ? DllControl::Previous : DllControl::Next);
  if (std::ranges::count(ListDllTabWindows(panel), next) == 0) return false;
  // The key has moved the focus when the focus went to the answer, or to a window inside it, as a drop-down combo box
  // hands it to its edit field. A window may still refuse the focus, or hand it back to a window inside it that had it
  // already. Then the key has not moved it, and it is the form's. The answer may also be the window that has the focus
  // already, the only control of its hosted window: there the focus stays.
  // The focus is inside the panel, so a null here is a refusal.
  const HWND had_focus = FocusDllWindow(next);
  if (!had_focus) return false;
  const HWND focus = GetFocus();
  return focus == next || (focus != had_focus && IsChild(next, focus));
}

void TBVFormWithDLLSupport::FocusFirstInDll(TDLLPanel& panel, bool backwards) {
  if (const HWND first = AskHostedWindow(panel, backwards ? DllControl::Last : DllControl::First))
    FocusDllWindow(first);
}

void TBVFormWithDLLSupport::PostEnterToDll(TDLLPanel& panel) {
  if (const HWND hosted = HostedWindow(panel)) PostMessageW(hosted, kDllDefaultButtonMessage, 0, 0);
}

bool TBVFormWithDLLSupport::CMDialogKey(WORD key, TShiftState shift) {
  if (shift.Has(ShiftKey::Alt)) return false;
  const bool is_plain_tab = key == VK_TAB && !shift.Has(ShiftKey::Ctrl);
  const bool backwards = shift.Has(ShiftKey::Shift);

  TDLLPanel* panel = FindFocusedDllPanel(*this);
  if (!panel) {
    const bool used = TBVForm::CMDialogKey(key, shift);
    if (is_plain_tab) EnterFocusedDllPanel(backwards);
    return used;
  }

  switch (key) {
    case VK_TAB:
      if (!is_plain_tab || FocusNextInDll(*panel, backwards)) return false;
      TabFromDll(*panel, backwards);
      return true;
    case VK_RETURN: PostEnterToDll(*panel); return false;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return false;
    default: return TBVForm::CMDialogKey(key, shift);
  }
}

LRESULT TBVFormWithDLLSupport::WndProc(const Message& message) {
  return message.Id == WM_ACTIVATE ? WMActivate(message) : TBVForm::WndProc(message);
}

LRESULT TBVFormWithDLLSupport::WMActivate(const Message& message) {
  if (LOWORD(message.WParam) == WA_INACTIVE) {
    // The mouse may have taken the focus into or out of a hosted window since the last Tab.
    if (const HWND focus = GetFocus(); IsChild(Handle(), focus)) {
      LastDllFocusWindow = FindFocusedDllPanel(*this) ? focus : nullptr;
    }
  } else if (IsChild(Handle(), LastDllFocusWindow)) {
    ::SetFocus(LastDllFocusWindow);
    if (GetFocus() == LastDllFocusWindow) return 0;
  }
  return TBVForm::WndProc(message);
}

void TBVFormWithDLLSupport::TabFromDll(TDLLPanel& panel, bool backwards) {
  LastDllFocusWindow = nullptr;
  ::SetFocus(panel.Handle());
  SetActiveControl(&panel);
  SelectNext(&panel, !backwards);
  EnterFocusedDllPanel(backwards);
}

// A panel is no place for the focus to rest: it shows nothing of it.
void TBVFormWithDLLSupport::EnterFocusedDllPanel(bool backwards) {
  if (TDLLPanel* panel = FindFocusedDllPanel(*this)) FocusFirstInDll(*panel, backwards);
}

HWND TBVFormWithDLLSupport::FocusDllWindow(HWND window) {
  const HWND had_focus = ::SetFocus(window);
  LastDllFocusWindow = window;
  return had_focus;
}

}  // namespace bv
