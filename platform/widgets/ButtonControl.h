// What push buttons, check boxes and radio buttons share. Each is Windows' button control. While a class answers
// PaintsItself with true, that control keeps the behaviour and draws nothing.
#pragma once

#include "platform/styles/ThemeEngine.h"
#include "platform/windowing/Control.h"

namespace bv {

class TButtonControl : public TControl {
 protected:
  // A tab stop that paints itself when the applied style has `part`.
  TButtonControl(StyledPart part, SIZE size);

  StyledPart Part() const { return part_; }
  // The state to paint.
  virtual StyledLook Look() const;
  // Whether it has the focus, and the user's way of working asks for a focus rectangle.
  bool ShowsFocus() const;
  // DT_HIDEPREFIX while mnemonics are not to be underlined, else 0.
  UINT PrefixFlag() const;
  // In the style's colour for the present state. `flags` are those of DrawTextW.
  void DrawCaption(TCanvas& canvas, const RECT& rect, UINT flags) const;

  void CreateParams(WindowParams& params) const override;
  LRESULT WndProc(const Message& message) override;
  std::optional<LRESULT> Reflected(const Message& message) override;
  bool PaintsItself() const override { return HasStyledPart(part_); }
  void MouseEnter() override { Invalidate(); }
  void MouseLeave() override { Invalidate(); }

 private:
  const StyledPart part_;
  bool taking_focus_ = false;
};

}  // namespace bv
