/*
 * Derives grid row heights from the pixel height of a sample text measured in the font, and leaves
 * a header of height 0 as it is.
 */
#include "ui/controls/_4grids.h"

#include "platform/widgets/grid/TreeStringGrid.h"

namespace bv {
namespace {

constexpr int kRowPadding = 2;

int TextHeight(const TFont& font) { return MeasuringCanvas(font).TextExtent(L"Wg").cy; }

}  // namespace

void AdjustGridRowHeight(TTreeStringGrid& grid) {
  grid.SetDefaultRowHeight(TextHeight(grid.Font()) + kRowPadding);
  if (grid.HeaderHeight() > 0) grid.SetHeaderHeight(grid.DefaultRowHeight());
}

// MulDiv rounds, so a text 13 pixels high gives 20.
int RowHeightForFont(const TFont& font) { return MulDiv(TextHeight(font), 3, 2); }

}  // namespace bv
