/*
 * Presents a tree as a table, with the header's sections as columns and the tree's rows, addressed
 * by index, as table rows. It stores no texts itself: reading and writing go to the row items, and
 * the counts come from the header and the items.
 */
#include "platform/widgets/grid/TreeStringGrid.h"

#include "platform/core/Exception.h"
#include "platform/widgets/grid/TreeGridView.h"

namespace bv {

void TTreeStringGrid::AfterConstruction() {
  const auto update = UpdateScope();
  // Runs first, so that the settings below replace those of the base class.
  TTree::AfterConstruction();
  SetShowColumns(true);
  SetHeaderHeight(0);
  Editable = true;
  TreeLooks& looks = ChangeLooks();
  looks.VerticalLines = looks.HorizontalLines = true;
  looks.Tracking = false;
}

void TTreeStringGrid::SetColCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  const auto update = UpdateScope();
  // Empties the texts of the columns about to go while their sections still exist.
  for (int column = count; column < ColCount(); ++column) {
    for (TTreeItem* item = Items().Find(0); item; item = item->Next()) item->SetText(column, {});
  }
  Header().SetSectionCount(count);
}

void TTreeStringGrid::SetRowCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  const auto update = UpdateScope();
  // The last row in tree order has no children, so each Delete below removes exactly one row.
  if (count == 0) Items().Clear();
  while (RowCount() < count) Items().Add();
  while (RowCount() > count) Items().Delete(Items()[RowCount() - 1]);
}

std::wstring TTreeStringGrid::Cell(int column, int row) const {
  return HasCell(column, row) ? Items()[row].Text(column) : std::wstring();
}

void TTreeStringGrid::SetCell(int column, int row, std::wstring_view text) {
  CheckIndex(column, ColCount());
  Items()[row].SetText(column, text);
}

std::optional<GridCell> TTreeStringGrid::CellAt(POINT point) const {
  // HitTest takes coordinates of the view, which lies inside the grid's client area.
  const TreeHit hit = View().HitTest({point.x - View().Left(), point.y - View().Top()});
  if (hit.Column < 0) return std::nullopt;
  return GridCell{hit.Column, hit.Item->Index()};
}

}  // namespace bv
