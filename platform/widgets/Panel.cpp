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

// Light comes from the top left, so each line is light on that side and dark on the other.
void DrawBumpLines(TCanvas& canvas, const RECT& rect, Sides sides) {
  const auto across = [&](int y) {
    canvas.Line({rect.left, y}, {rect.right, y}, clBtnHighlight);
    canvas.Line({rect.left, y + 1}, {rect.right, y + 1}, clBtnShadow);
  };
  const auto down = [&](int x) {
    canvas.Line({x, rect.top}, {x, rect.bottom}, clBtnHighlight);
    canvas.Line({x + 1, rect.top}, {x + 1, rect.bottom}, clBtnShadow);
  };
  if (sides.Has(Side::Left)) down(rect.left);
  if (sides.Has(Side::Top)) across(rect.top);
  if (sides.Has(Side::Right)) down(rect.right - kBumpLineWidth);
  if (sides.Has(Side::Bottom)) across(rect.bottom - kBumpLineWidth);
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

void TPanel::SetBumpSides(Sides sides) {
  if (AssignIfChanged(bump_sides_, sides)) FrameChanged();
}

void TPanel::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  if (border_style_ != bsNone) params.ExStyle |= WS_EX_STATICEDGE;
}

RECT TPanel::AlignArea() const {
  const int frame =
      BevelThickness(bevel_outer_, bevel_width_) + border_width_ + BevelThickness(bevel_inner_, bevel_width_);
  return Shrunk(InsideBumpLines(), frame, frame);
}

void TPanel::Paint(TCanvas& canvas) {
  DrawBumpLines(canvas, ClientRect(), bump_sides_);
  const RECT outer = InsideBumpLines();
  const int inset = BevelThickness(bevel_outer_, bevel_width_) + border_width_;
  DrawBevel(canvas, outer, bevel_outer_, bevel_width_);
  DrawBevel(canvas, Shrunk(outer, inset, inset), bevel_inner_, bevel_width_);
  canvas.DrawString(Caption(), AlignArea(), AlignmentFlag(alignment_) | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}

RECT TPanel::InsideBumpLines() const {
  const auto line = [this](Side side) { return bump_sides_.Has(side) ? kBumpLineWidth : 0; };
  const RECT client = ClientRect();
  return {client.left + line(Side::Left), client.top + line(Side::Top), client.right - line(Side::Right),
          client.bottom - line(Side::Bottom)};
}

void TPanel::FrameChanged() {
  Invalidate();
  Realign();
}

}  // namespace bv
