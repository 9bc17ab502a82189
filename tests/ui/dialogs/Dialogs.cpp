#include "tests/ui/dialogs/Dialogs.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/widgets/FittingButton.h"
#include "ui/forms/_4forms.h"

namespace bv::test {

bool IsShown(const TControl& control) { return IsReallyVisible(&control); }

bool HasEnded(const TForm& form) { return form.ModalResult() != mrNone; }

std::wstring ButtonRow(TForm& form) {
  auto buttons = ControlsOf<TFittingButton>(form);
  std::ranges::sort(buttons, {}, &TControl::Left);
  std::wstring row;
  for (const TButton* button : buttons) {
    if (IsShown(*button)) row += (row.empty() ? L"" : L"|") + button->Caption();
  }
  return row;
}

void CheckNothingOverlaps(TControl& parent) {
  std::vector<TControl*> earlier;
  for (TControl* child : parent.Children()) {
    if (!child->Visible() || IsRectEmpty(&child->Bounds())) continue;
    INFO(child->ClassName(), " ", child->Caption());
    const RECT client = parent.ClientRect();
    RECT common;
    IntersectRect(&common, &child->Bounds(), &client);
    CHECK(common == child->Bounds());
    for (const TControl* other : earlier) {
      CHECK_MESSAGE(!IntersectRect(&common, &child->Bounds(), &other->Bounds()), other->Caption());
    }
    earlier.push_back(child);
    CheckNothingOverlaps(*child);
  }
}

LRESULT SendTo(TForm& form, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(form.Handle(), message, wparam, lparam);
}

LRESULT SendTo(TForm& form, UINT message, WPARAM wparam, const void* pointer) {
  return SendTo(form, message, wparam, reinterpret_cast<LPARAM>(pointer));
}

RecordedDialog::RecordedDialog() {
  Config.cbSize = sizeof Config;
  Config.dwCommonButtons = 0x01;
  Config.pszMainInstruction = L"Instruction";
  Config.pfCallback = Callback;
  Config.lpCallbackData = reinterpret_cast<LONG_PTR>(this);
}

void RecordedDialog::SetButtons(std::vector<TaskDialogButton> buttons) {
  buttons_ = std::move(buttons);
  Config.pButtons = buttons_.data();
  Config.cButtons = buttons_.size();
}

void RecordedDialog::SetRadioButtons(std::vector<TaskDialogButton> buttons) {
  radio_buttons_ = std::move(buttons);
  Config.pRadioButtons = radio_buttons_.data();
  Config.cRadioButtons = radio_buttons_.size();
}

HRESULT RecordedDialog::Run(const User& user) {
  Log.clear();
  std::optional<WhenModal> when_shown;
  if (user) when_shown.emplace(user);
  return ExecuteTaskDialogForm(&Config, &Button, &RadioButton, &Checked);
}

HRESULT WINAPI RecordedDialog::Callback(HWND dialog, UINT code, WPARAM wparam, LPARAM lparam, LONG_PTR data) {
  auto& self = *reinterpret_cast<RecordedDialog*>(data);
  if (code != TDN_TIMER) {
    const std::wstring detail = lparam ? reinterpret_cast<const wchar_t*>(lparam) : wparam ? IntToStr(wparam) : L"";
    self.Log += IntToStr(code) + (detail.empty() ? L"" : L":") + detail + L" ";
  }
  return self.Answer ? self.Answer(dialog, code, wparam) : S_OK;
}

}  // namespace bv::test
