// The push button.
#pragma once

#include "platform/widgets/ButtonControl.h"
#include "platform/windowing/Form.h"

namespace bv {

class TButton : public TButtonControl {
 public:
  // 75 by 25.
  TButton();

  // Enter presses the push button that has the focus, or else the default one.
  bool Default() const { return default_; }
  void SetDefault(bool is_default);

  // Gives the form the ModalResult, unless that is mrNone, and then fires OnClick.
  void Click() override;

  // Esc presses the button.
  bool Cancel = false;
  int ModalResult = mrNone;

 protected:
  StyledLook Look() const override;

  void CreateParams(WindowParams& params) const override;
  void Paint(TCanvas& canvas) override;
  bool HandleDialogKey(WORD key, TShiftState shift) override;
  void ActiveControlChanged(TControl* active) override;

 private:
  bool default_ = false;
  bool takes_enter_ = false;  // and shows that by its frame
};

}  // namespace bv
