#include "platform/widgets/CustomEdit.h"

namespace bv {

TCustomEdit::TCustomEdit(SIZE size) : TControl({ControlTrait::Editable}, size) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomEdit::SetReadOnly(bool read_only) {
  if (AssignIfChanged(read_only_, read_only)) Send(EM_SETREADONLY, read_only_);
}

void TCustomEdit::SelectAll() { Send(EM_SETSEL, 0, -1); }

void TCustomEdit::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = L"Edit";
  params.ExStyle |= WS_EX_CLIENTEDGE;
  if (read_only_) params.Style |= ES_READONLY;
}

void TCustomEdit::KeyDown(WORD& key, TShiftState shift) {
  if (key != 'A' || shift != TShiftState{ShiftKey::Ctrl}) return TControl::KeyDown(key, shift);
  key = 0;
  SelectAll();
}

}  // namespace bv
