#include "platform/widgets/CheckBox.h"

namespace bv {

void TCheckBox::Click() {
  SetChecked(!Checked());
  TCheckableButton::Click();
}

void TCheckBox::CreateParams(WindowParams& params) const {
  TCheckableButton::CreateParams(params);
  params.Style |= BS_CHECKBOX;
}

}  // namespace bv
