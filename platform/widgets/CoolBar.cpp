#include "platform/widgets/CoolBar.h"

namespace bv {

TCoolBar::TCoolBar() : TControl({ControlTrait::Passive}, {150, 75}) {}

void TCoolBar::Paint(TCanvas& canvas) {
  // In 256ths, at the top edge.
  constexpr int kSheen = 192;
  const int width = ClientWidth();
  const int edge = ClientHeight() - 2;
  for (int y = 0; y < edge; ++y) {
    canvas.Fill({0, y, width, y + 1}, BlendColors(clBtnHighlight, Color(), kSheen * (edge - y) / edge));
  }
  canvas.Line({0, edge}, {width, edge}, clBtnShadow);
  canvas.Line({0, edge + 1}, {width, edge + 1}, clBtnHighlight);
}

}  // namespace bv
