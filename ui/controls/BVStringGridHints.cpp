// The cell hints of the string grid (BVStringGrid.h).
#include "foundation/2DStringArray.h"
#include "platform/windowing/Timer.h"
#include "ui/controls/BVFlyer.h"
#include "ui/controls/BVStringGrid.h"
#include "ui/forms/_4forms.h"

namespace bv {
namespace {

// To the right of the mouse.
constexpr int kHintDistance = 10;

// What the hint on show belongs to. The picture is part of it, so going from one picture to
// another within the same HTML cell counts as a new place and the handler is asked again.
struct HintedCell {
  int Row = 0;
  int Column = 0;
  int Picture = kNoPicture;

  bool operator==(const HintedCell&) const = default;
};

// One for all grids.
constinit HintedCell last_hinted_cell;

}  // namespace

void StartStringGrid() { last_hinted_cell = {}; }

// The flyer gets its parent on the first call that finds one, and is hidden at once, as it has
// nothing to show yet. Later calls just check the conditions.
bool TBVStringGrid::CanShowHint() {
  if (!Visible()) return false;
  if (!hint_flyer_->Parent() && Parent()) {
    hint_flyer_->SetParent(Parent());
    hint_flyer_->ShowFlyer(false);
  }
  return ShowCellHints && hint_flyer_->Parent() && RowCount() > 0;
}

void TBVStringGrid::SetHintTimer(bool enable) {
  if (hint_timer_) hint_timer_->SetEnabled(enable && CanShowHint());
}

void TBVStringGrid::HintTimerTick() {
  const Watch<TBVStringGrid> self(this);
  const bool ran = IgnoreErrors([&] {
    if (!CanShowHint()) return;
    // Stopped while the handler runs, so that one which pumps messages gets no second tick in the
    // middle of the first.
    SetHintTimer(false);
    if (const std::optional<GridCell> cell = CellAt(MousePosition())) {
      ShowCellHint(cell->Column, cell->Row);
    } else {
      hint_flyer_->ShowFlyer(false);
    }
    if (self) SetHintTimer(true);
  });
  // Line of retreat after an exception, which skips the restart above. The grid may have been
  // freed by the handler, hence the check of `self`.
  if (!ran && self) SetHintTimer(false);
}

void TBVStringGrid::GridMouseMoved() {
  if (!CanShowHint() || !hint_flyer_->Visible()) return;
  if (const std::optional<GridCell> cell = CellAt(MousePosition())) ShowCellHint(cell->Column, cell->Row);
}

void TBVStringGrid::ShowCellHint(int column, int row) {
  const Watch<TBVStringGrid> self(this);
  if (CanShowHint() && OnGetCellHint && HasCell(column, row)) {
    if (!IgnoreErrors([&] { UpdateHint(column, row); }) && self) DropHint();
  }
  UpdateMainForm();
}

void TBVStringGrid::UpdateHint(int column, int row) {
  const Watch<TBVStringGrid> self(this);
  const POINT mouse = MousePosition();
  const PictureHit hit = HtmlPictureIndexAt(row, column, mouse);
  // The new place is stored before the handler is asked. With the mouse resting on a cell, the
  // next tick finds nothing moved and returns if the hint is visible; if the handler declined, it
  // is asked again.
  const bool moved = AssignIfChanged(last_hinted_cell, HintedCell{row, column, hit.Picture});
  if (!moved && hint_flyer_->Visible()) return;
  // Cleared before the new table is copied, which may have fewer rows or columns than the last.
  DropHint();

  T2DStringArray table;
  bool show = false;
  Fire(OnGetCellHint, table, row, column, hit.Picture, mouse, show);
  // `self` is tested first: the handler may have freed the grid, and the flyer may be used only
  // while the grid exists.
  if (!self || !show) return;
  for (int c = 0; c < table.ColCount(); ++c) {
    for (int r = 0; r < table.RowCount(); ++r) hint_flyer_->SetCell(c, r, table.GetCell(c, r));
  }
  if (moved) {
    const POINT position = HintPosition(hit.X, column, row);
    if (!self) return;
    hint_flyer_->SetBounds(RectAt(position, RectSize(hint_flyer_->Bounds())));
  }
  hint_flyer_->ShowFlyer(true);
}

void TBVStringGrid::DropHint() {
  hint_flyer_->ShowFlyer(false);
  hint_flyer_->ClearCells();
}

// Without handlers, the hint starts at the bottom of the last row in view above `row`, or at 0 if
// there is none, and 10 to the right of the mouse. A column that begins at 120 with `x` 15 gives
// 145.
POINT TBVStringGrid::HintPosition(int x, int column, int row) const {
  const Watch<const TBVStringGrid> self(this);
  POINT position{};
  // The handlers are copied because they may replace themselves or free the grid.
  if (const HintEdgeEvent get_top = OnGetHintTop) {
    position.y = get_top(row, column, x);
  } else if (row < RowCount()) {
    for (const PlacedRow& shown : View().RowsInView()) {
      if (shown.Item->Index() < row) position.y = shown.Bottom;
    }
  }
  if (!self) return position;
  if (const HintEdgeEvent get_left = OnGetHintLeft) {
    position.x = get_left(row, column, x);
  } else if (column >= 0 && column < ColCount()) {
    position.x = ColumnLeft(column) + x + kHintDistance;
  }
  return position;
}

TBVStringGrid::PictureHit TBVStringGrid::HtmlPictureIndexAt(int row, int column, POINT point) const {
  if (!HasCell(column, row) || !Items()[row].IsHtml()) return {};
  const TTreeItem& item = Items()[row];
  PictureHit hit{.X = point.x - ColumnLeft(column)};
  // From where the text is drawn, which indent, margins, alignment and scrolling have a part in.
  if (const std::optional<RECT> cell = View().CellRect(item, column)) {
    // CellRect counts from the view, `point` from the grid; the shift by the view's position
    // brings both to the same origin.
    const RECT content = Metrics().Parts(item, column, Moved(*cell, View().Left(), View().Top())).Content;
    const PlacedHtml html = Metrics().PlaceHtml(item, column, content);
    hit.Picture = HtmlPictureAt(point.x - html.Origin.x, point.y - html.Origin.y, html.Layout.get());
  }
  return hit;
}

POINT TBVStringGrid::MousePosition() { return ScreenToClient(GetCursorPosCached()); }

// The right edge of the last span before the column: with spans ending at 50, 120 and 200, column
// 2 begins at 120 and column 0 at 0.
int TBVStringGrid::ColumnLeft(int column) const {
  int left = 0;
  for (const ColumnSpan& span : Header().Spans()) {
    if (span.Column < column) left = span.Right;
  }
  return left;
}

}  // namespace bv
