#include "platform/widgets/Panel.h"

namespace bv {
namespace {

constexpr SIZE kPanelSize{185, 41};
constexpr int kBumpLineWidth = 2;

int BevelThickness(TPanelBevel bevel, int width) { return bevel == bvNone ? 0 : width; }

void DrawBevel(TCanvas& canvas, const RECT& rect, TPanelBevel bevel, int width) {
  const bool raised = bevel == bvRaised;
  for (int ring = 0; ring < BevelThickness(bevel, width); ++ring) {
    canvas.Frame(Shrunk(rect, ring, ring), raised ? clBtnHighlight : clBtnShadow,
                 raised ? clBtnShadow : clBtnHighlight);
  }
}

}  // namespace

TPanel::TPanel() : TControl({}, kPanelSize) {}

void TPanel::SetAlignment(TAlignment alignment) {
  if (AssignIfChanged(alignment_, alignment)) Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  if (AssignIfChanged(bevel_inner_, bevel)) FrameChanged();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (AssignIfChanged(bevel_outer_, bevel)) FrameChanged();
}

void TPanel::SetBevelWidth(int width) {
  if (AssignIfChanged(bevel_width_, width)) FrameChanged();
}

void TPanel::SetBorderWidth(int width) {
  if (AssignIfChanged(border_width_, width)) FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
  if (AssignIfChanged(border_style_, style)) UpdateWindowStyle();
}

void TPanel::SetBumpLine(bool bump_line) {
  if (AssignIfChanged(bump_line_, bump_line)) FrameChanged();
}

void TPanel::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  if (border_style_ != bsNone) params.ExStyle |= WS_EX_STATICEDGE;
}

RECT TPanel::AlignArea() const {
  const int frame =
      BevelThickness(bevel_outer_, bevel_width_) + border_width_ + BevelThickness(bevel_inner_, bevel_width_);
  return Shrunk(BelowBumpLine(), frame, frame);
}

void TPanel::Paint(TCanvas& canvas) {
  if (bump_line_) {
    canvas.Line({0, 0}, {ClientWidth(), 0}, clBtnHighlight);
    canvas.Line({0, 1}, {ClientWidth(), 1}, clBtnShadow);
  }
  const RECT outer = BelowBumpLine();
  const int inset = BevelThickness(bevel_outer_, bevel_width_) + border_width_;
  DrawBevel(canvas, outer, bevel_outer_, bevel_width_);
  DrawBevel(canvas, Shrunk(outer, inset, inset), bevel_inner_, bevel_width_);
  canvas.DrawString(Caption(), AlignArea(), AlignmentFlag(alignment_) | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}

RECT TPanel::BelowBumpLine() const { return {0, bump_line_ ? kBumpLineWidth : 0, ClientWidth(), ClientHeight()}; }

void TPanel::FrameChanged() {
  Invalidate();
  Realign();
}

}  // namespace bv
