#include "platform/widgets/FittingButton.h"

#include <algorithm>

namespace bv {

SIZE TFittingButton::FitSize(SIZE size) const {
  constexpr int kFrameAndPadding = 10;
  const SIZE caption = MeasuringCanvas(Font()).MeasureString(Caption(), 0, DT_SINGLELINE);
  return {std::max(size.cx, caption.cx + ScalePixels(kFrameAndPadding)), size.cy};
}

}  // namespace bv
