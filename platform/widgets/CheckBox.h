// The check box.
#pragma once

#include "platform/widgets/CheckableButton.h"

namespace bv {

class TCheckBox : public TCheckableButton {
 public:
  TCheckBox() : TCheckableButton(StyledPart::CheckBox) {}

  // Toggles the box, then fires OnClick.
  void Click() override;

 protected:
  void CreateParams(WindowParams& params) const override;
};

}  // namespace bv
