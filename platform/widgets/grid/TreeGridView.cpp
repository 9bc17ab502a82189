// The geometry, keys and editing of a tree's view. Its painting and its mouse have a file each.
#include "platform/widgets/grid/TreeGridView.h"

#include <algorithm>

#include "platform/widgets/grid/TreeInplaceEditor.h"
#include "platform/windowing/Form.h"

namespace bv {

TTreeGridView::TTreeGridView(TTree& tree) : tree_(tree) { SetTabStop(true); }

// ---- Geometry

std::vector<PlacedRow> TTreeGridView::RowsInView() const {
  std::vector<PlacedRow> rows;
  TTreeItem* item = tree_.Items().Find(tree_.TopIndex(), RowScope::Displayed);
  for (int top = 0; item && top < Height(); item = item->Next(RowScope::Displayed)) {
    top = rows.emplace_back(PlacedRow{item, top, top + tree_.Metrics().RowHeight(*item)}).Bottom;
  }
  return rows;
}

RECT TTreeGridView::CellRect(const PlacedRow& row, const ColumnSpan& cell) const {
  return Moved({cell.Left, row.Top, cell.Right, row.Bottom}, -tree_.LeftOffset(), 0);
}

std::optional<RECT> TTreeGridView::CellRect(const TTreeItem& item, int column) const {
  const std::vector<PlacedRow> rows = RowsInView();
  const std::vector<ColumnSpan> cells = tree_.Metrics().Cells(item);
  const auto row = std::ranges::find(rows, &item, &PlacedRow::Item);
  const auto cell = std::ranges::find(cells, column, &ColumnSpan::Column);
  if (row == rows.end() || cell == cells.end()) return std::nullopt;
  return CellRect(*row, *cell);
}

TreeHit TTreeGridView::HitTest(POINT point) const {
  if (!Contains(ClientRect(), point)) return {};
  for (const PlacedRow& row : RowsInView()) {
    if (point.y >= row.Bottom) continue;
    for (const ColumnSpan& cell : tree_.Metrics().Cells(*row.Item)) {
      const RECT rect = CellRect(row, cell);
      if (!Contains(rect, point)) continue;
      const CellParts parts = tree_.Metrics().Parts(*row.Item, cell.Column, rect);
      if (Contains(parts.Button, point)) return {row.Item, cell.Column, RowPart::ExpandButton};
      return {row.Item, cell.Column, Contains(parts.CheckBox, point) ? RowPart::CheckBox : RowPart::Cell};
    }
    return {.Item = row.Item, .Part = RowPart::Outside};
  }
  return {};
}

void TTreeGridView::RowsChanged() {
  Invalidate();
  DescribeFocusedRow();
  PlaceEditor();
}

void TTreeGridView::DescribeFocusedRow() {
  std::wstring description;
  if (const TTreeItem* item = tree_.FocusedItem()) {
    for (const ColumnSpan& cell : tree_.Metrics().Cells(*item)) {
      const std::wstring text = item->PlainText(cell.Column);
      if (!text.empty()) description.append(description.empty() ? L"" : L", ").append(text);
    }
  }
  if (description == Text()) return;
  SetText(description);
  if (Focused()) NotifyWinEvent(EVENT_OBJECT_FOCUS, ExistingHandle(), OBJID_CLIENT, CHILDID_SELF);
}

// ---- Messages and keys

LRESULT TTreeGridView::WndProc(const Message& message) {
  switch (message.Id) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KILLFOCUS:
    case WM_CANCELMODE: dragged_ = drag_candidate_ = nullptr; [[fallthrough]];
    case WM_SETFOCUS: Invalidate(); break;
    default: break;
  }
  return TControl::WndProc(message);
}

// The tree sees Tab before it hands it to the form.
bool TTreeGridView::WantsKey(WORD key) const { return key == VK_TAB || IsArrowKey(key); }

void TTreeGridView::KeyDown(WORD& key, TShiftState shift) {
  const Watch<TTree> tree(&tree_);
  tree_.Selection().TakeChange();
  tree_.GridKeyDown(*this, key, shift);
  if (tree) tree->AnnounceSelection();
}

// ---- Editing

void TTreeGridView::EditCell(TTreeItem& item, int column) {
  const Watch<TTreeItem> alive(&item);
  if (!AcceptEdit() || !alive || column < 0 || column >= tree_.ColumnCount()) return;
  TTreeInplaceEditor* editor = tree_.ChooseEditor(item, column);
  if (!editor) return;
  tree_.ScrollCellIntoView(item, column);
  editor->Open(*this, EditorRect(item, column), item.Text(column));
  edit_ = {editor, &item, column};
}

bool TTreeGridView::AcceptEdit() {
  if (!edit_.Editor) return true;
  if (edit_.Asking) return false;
  const Watch<TTreeGridView> self(this);
  const Edit edit = edit_;
  const std::wstring text = edit.Editor->Text();
  if (edit.Item && text != edit.Item->Text(edit.Column)) {
    bool accept = true;
    {
      // A handler that shows a message takes the focus, which would ask it again.
      edit_.Asking = true;
      const ScopeExit answered([&] {
        if (self) edit_.Asking = false;
      });
      Fire(tree_.OnEdited, tree_, *edit.Item, edit.Column, text, accept);
    }
    if (!self || !accept) return false;
    if (edit.Item && !tree_.IsVirtual()) edit.Item->SetText(edit.Column, text);
  }
  CancelEdit();
  tree_.Refresh();
  return true;
}

void TTreeGridView::CancelEdit() {
  const Watch<TTreeInplaceEditor> editor = std::exchange(edit_, {}).Editor;
  if (!editor) return;
  if (TForm* form = ParentForm(); form && ContainsControl(form->ActiveControl())) form->SetActiveControl(this);
  editor->Close();
}

void TTreeGridView::PlaceEditor() {
  if (!edit_.Editor) return;
  if (!edit_.Item || edit_.Column >= tree_.ColumnCount()) return CancelEdit();
  edit_.Editor->Place(EditorRect(*edit_.Item, edit_.Column));
}

RECT TTreeGridView::EditorRect(const TTreeItem& item, int column) const {
  const std::optional<RECT> cell = CellRect(item, column);
  // The editor of a cell that is scrolled away waits below the view, and keeps the focus.
  if (!cell) return Moved(ClientRect(), 0, Height());
  const RECT label = tree_.Metrics().Parts(item, column, *cell).Label;
  return {label.left, label.top, tree_.ShowColumns() ? label.right : Width(), label.top + tree_.DefaultRowHeight()};
}

}  // namespace bv
