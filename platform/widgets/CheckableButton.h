// What check boxes and radio buttons share: a mark with a caption to its right.
#pragma once

#include "platform/widgets/ButtonControl.h"

namespace bv {

class TCheckableButton : public TButtonControl {
 public:
  bool Checked() const { return checked_; }
  // Fires no event.
  void SetChecked(bool checked);

  // Off at first. On, the control is as large as its mark and caption, and never lower than 17 scaled pixels.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  // That size.
  SIZE PreferredSize() const;

 protected:
  explicit TCheckableButton(StyledPart part);

  virtual void CheckedChanged() {}

  StyledLook Look() const override;
  void WindowCreated() override;
  SIZE FitSize(SIZE size) const override;
  bool PaintsItself() const override;
  void Paint(TCanvas& canvas) override;
  void MnemonicPressed(wchar_t letter) override;

 private:
  SIZE MarkSize() const;
  void DrawMark(TCanvas& canvas, const RECT& rect) const;

  bool checked_ = false;
  bool auto_size_ = false;
};

}  // namespace bv
