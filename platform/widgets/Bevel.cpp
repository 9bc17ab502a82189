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
  const auto groove = [&](int y) {
    canvas.Line({0, y}, {Width(), y}, clBtnShadow);
    canvas.Line({0, y + 1}, {Width(), y + 1}, clBtnHighlight);
  };
  switch (shape_) {
    case bsBox: canvas.Frame(ClientRect(), clBtnShadow, clBtnHighlight); break;
    case bsTopLine: groove(0); break;
    case bsBottomLine: groove(Height() - 2); break;
    case bsSpacer: break;
  }
}

}  // namespace bv
