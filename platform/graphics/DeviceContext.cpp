#include "platform/graphics/DeviceContext.h"

namespace bv {
namespace {

constinit int screen_pixels_per_inch = 0;

}  // namespace

int ScreenPixelsPerInch() {
  if (screen_pixels_per_inch <= 0) screen_pixels_per_inch = GetDeviceCaps(WindowDC().Get(), LOGPIXELSY);
  return screen_pixels_per_inch > 0 ? screen_pixels_per_inch : kDesignPixelsPerInch;
}

}  // namespace bv
