// The radio button. Those of one parent are a group: at most one is checked, Tab stops at only one of them, and the
// arrow keys move the check.
#pragma once

#include "platform/widgets/CheckableButton.h"

namespace bv {

class TRadioButton : public TCheckableButton {
 public:
  TRadioButton() : TCheckableButton(StyledPart::RadioButton) {}

  // Only of the group's checked button, or else of its first.
  bool TabStop() const override;
  // Checks the button, then fires OnClick. Merely getting the focus is no click.
  void Click() override;

 protected:
  void CheckedChanged() override;
  void CreateParams(WindowParams& params) const override;
  bool WantsKey(WORD key) const override;
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  // In tab order, this one included: all, and those that can take the focus.
  std::vector<TRadioButton*> Group() const;
  std::vector<TRadioButton*> Reachable() const;
};

}  // namespace bv
