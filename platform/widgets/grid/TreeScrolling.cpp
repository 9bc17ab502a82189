// Places a tree's parts and scrolls its view: by rows up and down, by pixels sideways.
#include <algorithm>

#include "platform/widgets/grid/Tree.h"
#include "platform/widgets/grid/TreeGridView.h"

namespace bv {
namespace {

constexpr int kSidewaysStep = 16;
constexpr UINT kUsualWheelLines = 3;

}  // namespace

void TTree::Refresh() {
  if (update_depth_ > 0 || !view_ || Destroying()) return;
  {
    // What is changed here reports back.
    const ScopedValue updating(update_depth_, 1);
    top_index_ = std::clamp(top_index_, 0, std::max(0, items_.Count(RowScope::Displayed) - 1));
    PlaceParts(fitter_.Fit());
  }
  view_->RowsChanged();
}

// Finds the room that header and bars leave, then pulls both scroll positions into range, and only
// then places the parts, whose bounds and states depend on those positions.
void TTree::PlaceParts(int content_width) {
  const int top = HeaderHeight();
  const SIZE whole = RectSize(ClientRect());
  const SIZE bar{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
  SIZE size{whole.cx, whole.cy - top};
  bool horizontal = false;
  bool vertical = false;
  // The room that either bar takes may make the other one necessary.
  for (int pass = 0; pass < 2; ++pass) {
    // Take a client area of 200 by 100, bars of 16, no header, content 190 wide and ten rows of
    // 11. The first pass finds only the vertical bar necessary, which leaves a width of 184; the
    // second therefore adds the horizontal one.
    horizontal = scroll_bars_.Has(Orientation::Horizontal) && content_width > size.cx;
    size.cy = whole.cy - top - (horizontal ? bar.cy : 0);
    vertical = scroll_bars_.Has(Orientation::Vertical) && LastTopIndex(size.cy) > 0;
    size.cx = whole.cx - (vertical ? bar.cx : 0);
  }

  const int last_top = LastTopIndex(size.cy);
  const int last_offset = std::max<int>(0, content_width - size.cx);
  top_index_ = std::min(top_index_, last_top);
  left_offset_ = std::clamp(left_offset_, 0, last_offset);

  view_->SetBounds(0, top, size.cx, size.cy);
  // The header slides left by the offset and grows by as much, so that its right edge stays at the
  // view's: offset 30 and width 200 give -30 and 230.
  header_->SetBounds(-left_offset_, 0, left_offset_ + size.cx, top);
  header_->SetVisible(top > 0);
  vert_bar_->SetBounds(size.cx, 0, bar.cx, top + size.cy);
  vert_bar_->SetState({.Position = top_index_,
                       .Last = last_top,
                       .PageBack = RowsFitting(top_index_ - 1, -1, size.cy),
                       .PageForward = RowsFitting(top_index_, 1, size.cy)});
  vert_bar_->SetVisible(vertical);
  horz_bar_->SetBounds(0, top + size.cy, size.cx, bar.cy);
  horz_bar_->SetState({left_offset_, last_offset, ScalePixels(kSidewaysStep), size.cx, size.cx});
  horz_bar_->SetVisible(horizontal);
}

// Counts whole rows one by one, as their heights differ: a height of 50 holds two rows of 20. The
// result is at least 1, even for a row taller than the view or for no row at all; paging and the
// clamp in ScrollIntoView rely on that.
int TTree::RowsFitting(int first, int direction, int height) const {
  int count = 0;
  while (const TTreeItem* item = items_.Find(first + count * direction, RowScope::Displayed)) {
    height -= metrics_.RowHeight(*item);
    if (height < 0) break;
    ++count;
  }
  return std::max(1, count);
}

int TTree::LastTopIndex(int height) const {
  const int count = items_.Count(RowScope::Displayed);
  // With ten rows of which the last four fit, the last top index is 6.
  return std::max(0, count - RowsFitting(count - 1, -1, height));
}

void TTree::SetTopIndex(int index) {
  // Only the lower end is checked here; Refresh brings the index down to the last possible one.
  if (AssignIfChanged(top_index_, std::max(0, index))) Refresh();
}

void TTree::SetLeftOffset(int offset) {
  if (AssignIfChanged(left_offset_, offset)) Refresh();
}

void TTree::ScrollIntoView(const TTreeItem& item) {
  const int index = item.Index(RowScope::Displayed);
  // Scrolls as little as possible. If four rows fit, row 10 is visible for a top index from 7 to
  // 10: a top of 3 becomes 7, and one of 12 becomes 10.
  SetTopIndex(std::clamp(top_index_, index + 1 - RowsFitting(index, -1, view_->Height()), index));
}

void TTree::ScrollCellIntoView(const TTreeItem& item, int column) {
  ScrollIntoView(item);
  for (const ColumnSpan& cell : metrics_.Cells(item)) {
    // The left edge wins when the cell is wider than the view. In a view of 100 at offset 0, a
    // cell from 80 to 130 gives 30, but one from 80 to 230 gives 80.
    if (cell.Column == column) SetLeftOffset(std::min(cell.Left, std::max(left_offset_, cell.Right - view_->Width())));
  }
}

// Shows as many of the children as the row itself leaves room for.
void TTree::ExpandIntoView(TTreeItem& item) {
  item.SetExpanded(true);
  const int first = item.Index(RowScope::Displayed);
  // Starts at the last row that would fit with the item on top and goes up to the first one below
  // the item. Scrolling to that row keeps the item in view, since both fit together.
  for (int index = first + RowsFitting(first, 1, view_->Height()) - 1; index > first; --index) {
    const TTreeItem& row = *items_.Find(index, RowScope::Displayed);
    if (row.IsBelow(item)) return ScrollIntoView(row);
  }
  ScrollIntoView(item);
}

void TTree::TurnWheel(int delta) {
  UINT lines = kUsualWheelLines;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // The system setting for scrolling by pages is the largest UINT, so the smaller of the two
  // numbers turns it into one page.
  const UINT page = delta > 0 ? RowsFitting(top_index_ - 1, -1, view_->Height())  //
                              : RowsFitting(top_index_, 1, view_->Height());
  // Fine wheels send parts of WHEEL_DELTA, which is 120, and the rest is kept for the next turn.
  // At three lines, a delta of 30 gives 90 and no row; the next one makes 180, which is one row
  // and a rest of 60.
  wheel_rest_ += delta * static_cast<int>(std::min(lines, page));
  const int rows = wheel_rest_ / WHEEL_DELTA;
  wheel_rest_ %= WHEEL_DELTA;
  SetTopIndex(top_index_ - rows);
}

}  // namespace bv
