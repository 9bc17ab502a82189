// Paints the rows in a tree's view.
#include <algorithm>

#include "platform/styles/ThemeEngine.h"
#include "platform/widgets/grid/TreeGridView.h"

namespace bv {
namespace {

constexpr int kButtonSize = 9;
constexpr int kCheckBoxSize = 13;
constexpr TColor kLineColor = cl3DLight;

void DrawExpandButton(TCanvas& canvas, const RECT& place, bool expanded) {
  // An odd size has a middle.
  const int size = ScalePixels(kButtonSize) | 1;
  const int gap = size / 4;
  const RECT box = Centered({size, size}, place);
  canvas.Fill(box, clWindow);
  canvas.Frame(box, clBtnShadow);
  canvas.Fill(Shrunk(box, gap, size / 2), clWindowText);
  if (!expanded) canvas.Fill(Shrunk(box, size / 2, gap), clWindowText);
}

void DrawCheckBox(TCanvas& canvas, const RECT& place, bool checked, bool enabled) {
  const StyledLook look{enabled ? StyledState::Normal : StyledState::Disabled, checked};
  if (DrawStyledPart(canvas, StyledPart::CheckBox, look, place)) return;
  RECT box = Centered({ScalePixels(kCheckBoxSize), ScalePixels(kCheckBoxSize)}, place);
  DrawFrameControl(canvas.Handle(), &box, DFC_BUTTON,
                   DFCS_BUTTONCHECK | DFCS_FLAT | (checked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
}

}  // namespace

void TTreeGridView::Paint(TCanvas& canvas) {
  for (const PlacedRow& row : RowsInView()) PaintRow(canvas, row);
}

void TTreeGridView::PaintRow(TCanvas& canvas, const PlacedRow& row) {
  TTreeItem& item = *row.Item;
  const TreeLooks& looks = tree_.Looks();
  const std::vector<ColumnSpan> cells = tree_.Metrics().Cells(item);
  if (cells.empty()) return;
  const RECT whole{0, row.Top, tree_.ShowColumns() ? CellRect(row, cells.back()).right : Width(), row.Bottom};
  const TColor mark_color = Focused() ? looks.FocusedSelectColor : looks.InactiveSelectColor;
  if (item.Selected() && tree_.RowSelect) canvas.Fill(whole, mark_color);
  if (looks.HorizontalLines) canvas.Fill({whole.left, whole.bottom - 1, whole.right, whole.bottom}, kLineColor);

  for (const ColumnSpan& cell : cells) {
    const RECT rect = CellRect(row, cell);
    if (rect.right <= 0 || rect.left >= Width()) continue;
    const CellParts parts = tree_.Metrics().Parts(item, cell.Column, rect);
    const bool in_focused_column = cell.Column == tree_.FocusedColumn();
    const bool marked = item.Selected() && (tree_.RowSelect || in_focused_column);

    // A canvas for the cell alone, so that nothing drawn on it reaches another.
    TCanvas cell_canvas(canvas.Handle());
    IntersectClipRect(canvas.Handle(), rect.left, rect.top, rect.right, rect.bottom);
    if (marked && !tree_.RowSelect) cell_canvas.Fill(parts.Label, mark_color);
    if (looks.VerticalLines) cell_canvas.Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, kLineColor);
    cell_canvas.SetFont(tree_.Font());
    cell_canvas.SetTextColor(TextColorOf(item, marked));
    PaintCell(cell_canvas, item, cell.Column, parts);
    if (looks.FocusRect && in_focused_column && &item == tree_.FocusedItem() && Focused()) {
      cell_canvas.FocusRect(parts.Label);
    }
  }
  if (dragged_ && &item == hot_.Get() && &item != DraggedItem()) canvas.Frame(whole, clHighlight);
}

void TTreeGridView::PaintCell(TCanvas& canvas, TTreeItem& item, int column, const CellParts& parts) {
  const bool enabled = item.Enabled() && tree_.Enabled();
  if (!IsRectEmpty(&parts.Button)) DrawExpandButton(canvas, parts.Button, item.Expanded());
  if (!IsRectEmpty(&parts.CheckBox)) DrawCheckBox(canvas, parts.CheckBox, item.Checked(), enabled);

  if (tree_.ShowColumns() && tree_.Header().Section(column).OwnerDraw() && tree_.OnItemDraw) {
    tree_.OnItemDraw(tree_, item, canvas, parts.Content, column);
  } else if (item.IsHtml()) {
    const PlacedHtml html = tree_.Metrics().PlaceHtml(item, column, parts.Content);
    enabled ? html.Layout->Draw(canvas, html.Origin, canvas.Font().Color())
            : html.Layout->DrawDisabled(canvas, html.Origin);
  } else {
    const UINT shortening = item.MultiLine() ? 0 : DT_END_ELLIPSIS;
    canvas.DrawString(item.Text(column), parts.Content,
                      tree_.Metrics().TextFlags(item, column) | shortening | DT_NOCLIP);
  }
}

TColor TTreeGridView::TextColorOf(const TTreeItem& item, bool marked) const {
  const TreeLooks& looks = tree_.Looks();
  if (!item.Enabled() || !tree_.Enabled()) return clGrayText;
  if (marked && Focused()) return looks.FocusedSelectTextColor;
  if (looks.Tracking && &item == hot_.Get()) return looks.TrackColor;
  return looks.TextColor.value_or(tree_.Font().Color());
}

}  // namespace bv
