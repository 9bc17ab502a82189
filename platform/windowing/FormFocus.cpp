// A form's active control and its dialog keys.
#include <algorithm>
#include <typeinfo>

#include "platform/windowing/Form.h"

namespace bv {

void TForm::SetActiveControl(TControl* control) {
  const bool active = HandleAllocated() && GetActiveWindow() == Handle();
  if (control && active) return control->SetFocus();
  NoteActiveControl(control);
  if (active) ::SetFocus(Handle());
}

void TForm::NoteActiveControl(TControl* control) {
  if (control == ActiveControl()) return;
  active_control_ = control;
  for (TControl* each : TabOrderList()) each->ActiveControlChanged(control);
}

void TForm::FocusActiveControl() {
  if (!ActiveControl() || !ActiveControl()->CanFocus()) NoteActiveControl(FindNextControl(nullptr, true, true, false));
  ::SetFocus(ActiveControl() ? ActiveControl()->Handle() : Handle());
}

void TForm::SelectNext(const TControl* start, bool forward) {
  if (TControl* next = FindNextControl(start, forward, true, false)) SetActiveControl(next);
}

bool TForm::CMDialogKey(WORD key, TShiftState shift) {
  if (IsArrowKey(key)) return SelectSibling(key == VK_RIGHT || key == VK_DOWN);
  if (key != VK_TAB || shift.Has(ShiftKey::Ctrl)) return OfferDialogKey(key, shift);
  SelectNext(ActiveControl(), !shift.Has(ShiftKey::Shift));
  return true;
}

// The arrows stay among the active control's like, tab stop or not: a row of buttons, a group of radio buttons.
bool TForm::SelectSibling(bool forward) {
  const TControl* active = ActiveControl();
  if (!active || !active->Parent()) return false;
  const TControl& parent = *active->Parent();
  const TControl* from = active;
  for (std::size_t steps = parent.tab_order_.size(); steps > 0; --steps) {
    TControl* next = parent.FindNextControl(from, forward, false, true);
    if (!next || next == active) break;
    if (typeid(*next) == typeid(*active)) {
      SetActiveControl(next);
      return true;
    }
    from = next;
  }
  return false;
}

bool TForm::OfferDialogKey(WORD key, TShiftState shift) {
  std::vector<TControl*> controls = TabOrderList();
  std::ranges::stable_partition(controls, [this](const TControl* control) { return control == ActiveControl(); });
  return std::ranges::any_of(
      controls, [=](TControl* control) { return control->CanFocus() && control->HandleDialogKey(key, shift); });
}

TControl* TForm::FindMnemonic(wchar_t letter) const {
  for (TControl* control : TabOrderList()) {
    if (control->CanFocus() && control->AcceptsMnemonic(letter)) return control;
  }
  return nullptr;
}

// Windows may hide focus frames and underlines until the keyboard is used.
void TForm::ShowKeyboardCues() { Send(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL)); }

}  // namespace bv
