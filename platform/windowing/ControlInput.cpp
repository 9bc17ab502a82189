// A control's focus, mouse and keys.
#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Control.h"
#include "platform/windowing/Form.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/Screen.h"

namespace bv {
namespace {

constinit HWND last_entered = nullptr;

// The character that the message loop has made of the key being handled, if that loop translates keys.
std::optional<MSG> PendingCharacter(HWND window, const Message& key_down) {
  const UINT id = key_down.Id == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  MSG character;
  if (window && PeekMessageW(&character, window, id, id, PM_NOREMOVE) && character.message == id) return character;
  return std::nullopt;
}

void DropPendingCharacter(HWND window, const Message& key_down) {
  if (auto character = PendingCharacter(window, key_down)) {
    PeekMessageW(&*character, window, character->message, character->message, PM_REMOVE);
  }
}

wchar_t LetterOf(HWND window, const Message& key_down) {
  const auto character = PendingCharacter(window, key_down);
  return static_cast<wchar_t>(character ? character->wParam : MapVirtualKeyW(key_down.WParam, MAPVK_VK_TO_CHAR));
}

}  // namespace

// ---- Focus

void TControl::SetTabStop(bool tab_stop) {
  if (!AssignIfChanged(tab_stop_, tab_stop) || !HandleAllocated()) return;
  const LONG style = GetWindowLongW(ExistingHandle(), GWL_STYLE);
  SetWindowLongW(ExistingHandle(), GWL_STYLE, tab_stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

int TControl::TabOrder() const {
  if (!parent_ || IsPassive()) return -1;
  return std::ranges::find(parent_->tab_order_, this) - parent_->tab_order_.begin();
}

void TControl::SetTabOrder(int order) {
  if (TabOrder() < 0) return;
  auto& siblings = parent_->tab_order_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(order, 0, static_cast<int>(siblings.size())), this);
}

std::vector<TControl*> TControl::TabOrderList() const {
  std::vector<TControl*> list;
  for (TControl* child : tab_order_) {
    list.push_back(child);
    std::ranges::copy(child->TabOrderList(), std::back_inserter(list));
  }
  return list;
}

TControl* TControl::FindNextControl(const TControl* start, bool forward, bool check_tab_stop, bool check_parent) const {
  std::vector<TControl*> list = check_parent ? tab_order_ : TabOrderList();
  if (!forward) std::ranges::reverse(list);
  if (const auto at = std::ranges::find(list, start); at != list.end()) std::ranges::rotate(list, at + 1);
  const auto next = std::ranges::find_if(
      list, [=](const TControl* control) { return control->CanFocus() && (control->TabStop() || !check_tab_stop); });
  return next == list.end() ? nullptr : *next;
}

bool TControl::CanFocus() const {
  const TControl* control = this;
  for (; control->parent_; control = control->parent_) {
    if (!control->visible_ || !control->enabled_) return false;
  }
  return !IsPassive() && control->traits_.Has(ControlTrait::TopLevel);
}

bool TControl::Focused() const { return HandleAllocated() && GetFocus() == ExistingHandle(); }

void TControl::SetFocus() {
  TForm* form = ParentForm();
  if (!form || !CanFocus() || (form == this && !(visible_ && enabled_))) {
    throw EInvalidOperation(L"Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten");
  }
  if (form != this) form->NoteActiveControl(this);
  if (form->Visible()) ::SetFocus(Handle());
}

// A hidden or disabled window that kept the focus would leave the keyboard dead.
void TControl::GiveUpFocus() {
  TForm* form = ParentForm();
  if (!form || form == this || form->Destroying() || !ContainsControl(form->ActiveControl())) return;
  TControl* const next = [&] {
    const ScopedValue out_of_reach(visible_, false);
    return form->FindNextControl(form->ActiveControl(), true, true, false);
  }();
  form->SetActiveControl(next);
}

// ---- Mouse

void TControl::Click() { Fire(OnClick, *this); }

void TControl::MouseDown(const MouseEvent& event) { Fire(OnMouseDown, *this, event); }

void TControl::MouseMove(const MouseEvent& event) { Fire(OnMouseMove, *this, event); }

LRESULT TControl::HandleMouse(const Message& message) {
  const Watch<TControl> self(this);
  const MouseEvent event = MouseEvent::From(message);
  const bool inside = Contains(ClientRect(), event.At);
  const bool own_left_button = event.Button == MouseButton::Left && !has_system_class_;

  switch (message.Id) {
    case WM_MOUSEMOVE:
      SetMouseInside(inside);
      Application().Hints().MouseOver(inside ? this : nullptr);
      MouseMove(event);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const bool was_pressed = own_left_button && std::exchange(pressed_, false);
      if (was_pressed && GetCapture() == ExistingHandle()) ReleaseCapture();
      MouseUp(event);
      if (self && was_pressed && inside) Click();
      break;
    }
    default:
      Application().Hints().CancelHint();
      if (own_left_button) {
        if (tab_stop_ && CanFocus() && ParentForm()) SetFocus();
        if (!self) return 0;
        if (HandleAllocated()) SetCapture(ExistingHandle());
        pressed_ = true;
      }
      MouseDown(event);
      break;
  }
  return self ? DefaultHandler(message) : 0;
}

void TControl::SetMouseInside(bool inside) {
  if (!AssignIfChanged(mouse_inside_, inside)) return;
  if (inside) {
    // WM_MOUSELEAVE comes late, and under Wine not at all once another window tracks the mouse.
    TControl* previous = Window::ControlOf(std::exchange(last_entered, ExistingHandle()));
    if (previous && previous != this) previous->SetMouseInside(false);
    TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = ExistingHandle()};
    if (HandleAllocated()) TrackMouseEvent(&tracking);
    MouseEnter();
  } else {
    POINT cursor{};
    Application().Hints().MouseOver(GetCursorPos(&cursor) ? FindControlAt(cursor) : nullptr);
    MouseLeave();
  }
}

bool TControl::ChooseCursor(const Message& message) {
  if (reinterpret_cast<HWND>(message.WParam) != ExistingHandle() || LOWORD(message.LParam) != HTCLIENT) return false;
  const TCursor cursor = Screen().Cursor() != crDefault ? Screen().Cursor() : Cursor;
  if (cursor != crDefault) SetCursor(Screen().CursorHandle(cursor));
  return cursor != crDefault;
}

// ---- Keyboard

void TControl::KeyDown(WORD& key, TShiftState shift) { Fire(OnKeyDown, *this, key, shift); }

bool TControl::WantsKey(WORD key) const {
  if (IsDialogKey(key) && !IsArrowKey(key)) return false;
  return Send(WM_GETDLGCODE) & (IsArrowKey(key) ? DLGC_WANTARROWS : DLGC_WANTCHARS);
}

bool TControl::AcceptsMnemonic(wchar_t letter) const {
  return traits_.Has(ControlTrait::Mnemonic) && IsMnemonic(letter, Caption());
}

LRESULT TControl::HandleKeyDown(const Message& message) {
  const HWND window = ExistingHandle();
  Application().Hints().CancelHint();
  if (!RouteKey(message)) return DefaultHandler(message);
  DropPendingCharacter(window, message);
  return 0;
}

// Returns whether the key is used up, which it also is when a handler has freed the control.
bool TControl::RouteKey(const Message& message) {
  const Watch<TControl> self(this);
  auto key = static_cast<WORD>(message.WParam);
  TShiftState shift = KeyboardShiftState();
  if (message.Id == WM_SYSKEYDOWN && (HIWORD(message.LParam) & KF_ALTDOWN)) shift.Set(ShiftKey::Alt);
  const bool alt = shift.Has(ShiftKey::Alt);

  if (TForm* form = ParentForm(); form && form != this && form->KeyPreview) form->KeyDown(key, shift);
  if (!self || key == 0) return true;
  // A form that has the focus itself previews its own keys.
  const bool previews_itself = ParentForm() == this && ParentForm()->KeyPreview;
  if (previews_itself) KeyDown(key, shift);
  if (!self || key == 0) return true;

  if (TForm* form = ParentForm(); form && (alt || !WantsKey(key))) {
    if (alt || IsDialogKey(key)) form->ShowKeyboardCues();
    if (IsDialogKey(key)) {
      if ((!alt && form->CMDialogKey(key, shift)) || !self) return true;
    } else if (!shift.Has(ShiftKey::Ctrl)) {
      const wchar_t letter = LetterOf(ExistingHandle(), message);
      if (TControl* target = form->FindMnemonic(letter)) {
        // Now, because the target may run a message loop.
        DropPendingCharacter(ExistingHandle(), message);
        // Unless Windows has seen a key in between, releasing Alt opens the window's menu.
        if (alt) DefWindowProcW(ExistingHandle(), message.Id, message.WParam, message.LParam);
        target->MnemonicPressed(letter);
        return true;
      }
    }
  }

  if (!previews_itself) KeyDown(key, shift);
  return !self || key == 0;
}

bool IsMnemonic(wchar_t letter, std::wstring_view caption) {
  for (auto at = caption.find(L'&'); at != caption.npos && at + 1 < caption.size(); at = caption.find(L'&', at + 2)) {
    if (caption[at + 1] != L'&') return SameText(caption.substr(at + 1, 1), {&letter, 1});
  }
  return false;
}

}  // namespace bv
