#include "platform/widgets/Bevel.h"

namespace bv {
namespace {

constexpr SIZE kBevelSize{50, 50};

}  // namespace

TBevel::TBevel() : TControl({ControlTrait::Passive}, kBevelSize) {}

void TBevel::SetShape(TBevelShape shape) {
  if (AssignIfChanged(shape_, shape)) Invalidate();
}

void TBevel::Paint(TCanvas& canvas) {
  if (shape_ != bsTopLine) return;
  canvas.Line({0, 0}, {Width(), 0}, clBtnShadow);
  canvas.Line({0, 1}, {Width(), 1}, clBtnHighlight);
}

}  // namespace bv
