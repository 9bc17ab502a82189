// A surface that holds other controls, with an optional caption and frame.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

// From the outside in: the border of BorderStyle, which is no part of the client area; the bump line; the outer
// bevel; BorderWidth pixels of the colour; the inner bevel. Aligned children and the caption get the rest.
class TPanel : public TControl {
 public:
  // 185 by 41, with a raised outer bevel and a centred caption.
  TPanel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  TPanelBevel BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TPanelBevel bevel);
  TPanelBevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TPanelBevel bevel);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);
  // bsNone or bsSingle.
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle style);
  // A raised line of two pixels along the top edge.
  bool BumpLine() const { return bump_line_; }
  void SetBumpLine(bool bump_line);

 protected:
  void CreateParams(WindowParams& params) const override;
  RECT AlignArea() const override;
  // The frame and the caption.
  void Paint(TCanvas& canvas) override;

 private:
  RECT BelowBumpLine() const;
  void FrameChanged();

  TAlignment alignment_ = taCenter;
  TPanelBevel bevel_inner_ = bvNone;
  TPanelBevel bevel_outer_ = bvRaised;
  TBorderStyle border_style_ = bsNone;
  bool bump_line_ = false;
  int bevel_width_ = 1;
  int border_width_ = 0;
};

}  // namespace bv
