/*
 * Walks the laid-out items in order, adding up widths and line heights, until one reaches the
 * point.
 */
#include "ui/controls/MixedTextHitTest.h"

#include <algorithm>

namespace bv {

int HtmlPictureAt(int x, int y, const THtmlLayout* layout) {
  if (x < 0 || y < 0 || !layout) return kNoPicture;
  int picture = kNoPicture;
  int right = 0;
  int line_top = 0;
  int line_height = 0;
  for (const HtmlItem& item : layout->Items()) {
    if (item.Kind == HtmlItemKind::LineBreak) {
      right = 0;
      // Moves down by the tallest item of the finished line and starts the next line's height at
      // 0.
      line_top += std::exchange(line_height, 0);
    }
    right += item.Width;
    line_height = std::max(line_height, item.Height);
    const bool is_picture = item.Kind == HtmlItemKind::Picture;
    // Counted before the hit test, so that the number returned includes this picture.
    if (is_picture && item.Width > 0 && item.Height > 0) ++picture;
    if (right >= x && line_top + item.Height >= y) return is_picture ? picture : kNoPicture;
  }
  return kNoPicture;
}

}  // namespace bv
