#include "platform/widgets/FittingButton.h"

namespace bv {

SIZE TFittingButton::FitSize(SIZE size) const {
  // Scaled, for both sides together. The given width is kept for as long as the caption clears the frame.
  constexpr int kFrame = 6;
  constexpr int kFrameAndPadding = 16;
  const SIZE caption = MeasuringCanvas(Font()).MeasureString(Caption(), 0, DT_SINGLELINE);
  if (caption.cx + ScalePixels(kFrame) <= size.cx) return size;
  return {caption.cx + ScalePixels(kFrameAndPadding), size.cy};
}

}  // namespace bv
