// What the keys do in a tree.
#include <algorithm>

#include "platform/widgets/grid/Tree.h"
#include "platform/widgets/grid/TreeGridView.h"
#include "platform/windowing/Form.h"

namespace bv {

void TTree::GridKeyDown(TComponent& /*sender*/, WORD& key, TShiftState shift) {
  // An event handler run by KeyDown may free the tree; `self` then turns false and no member may
  // be touched any more. A handler may also set `key` to 0 to claim it.
  const Watch<TTree> self(this);
  KeyDown(key, shift);
  if (!self || key == 0 || shift.Has(ShiftKey::Alt)) return;

  bool handled = true;
  if (key == VK_TAB) {
    // The form decides about Tab. Without a form, or when it declines, the key stays unhandled and
    // is passed on.
    handled = ParentForm() && ParentForm()->CMDialogKey(key, shift);
  } else if (const std::optional<int> target = KeyTarget(key)) {
    MoveFocus(*target, shift);
  } else if (key == 'A' && shift == TShiftState{ShiftKey::Ctrl} && multi_select_ && items_.Count() > 0) {
    selection_.AddRange(items_[0], items_[items_.Count() - 1]);
  } else {
    handled = focused_ && CanReach(*focused_) && HandleRowKey(*focused_, key, shift);
  }
  if (handled) key = 0;
}

// The displayed index that a key leads to, which may lie beyond the ends; nothing for a key that leads to no row.
std::optional<int> TTree::KeyTarget(WORD key) const {
  // Without a focused row the count starts at -1, so Down leads to row 0, and Up to -2, which
  // MoveFocus clamps to 0.
  const int from = focused_ ? focused_->Index(RowScope::Displayed) : -1;
  // A page is one row less than fits, as the starting row is counted too. With ten rows fitting,
  // Page Down from 20 leads to 29, the last row that fits below a top row of 20. It is at least 1,
  // so that the key moves on even where a single row fills the view.
  const auto page = [&](int direction) { return std::max(1, RowsFitting(from, direction, view_->Height()) - 1); };
  switch (key) {
    case VK_UP: return from - 1;
    case VK_DOWN: return from + 1;
    case VK_PRIOR: return from - page(-1);
    case VK_NEXT: return from + page(1);
    case VK_HOME: return 0;
    case VK_END: return items_.Count(RowScope::Displayed) - 1;
    default: return std::nullopt;
  }
}

void TTree::MoveFocus(int target, TShiftState shift) {
  if (items_.Count() == 0) return;
  target = std::clamp(target, 0, items_.Count(RowScope::Displayed) - 1);
  // Walks from the target to the nearest row that the user can reach, or returns null past the
  // end.
  const auto first_reachable = [&](int direction) {
    for (int index = target;; index += direction) {
      TTreeItem* item = items_.Find(index, RowScope::Displayed);
      if (!item || CanReach(*item)) return item;
    }
  };
  // The search goes on in the direction of travel first, then back. If End leads to a last row
  // that cannot be reached, nothing lies beyond it, and the nearest reachable row above it is
  // taken.
  const int direction = focused_ && target < focused_->Index(RowScope::Displayed) ? -1 : 1;
  TTreeItem* item = first_reachable(direction);
  if (!item) item = first_reachable(-direction);
  // AllowsChange is asked only when the focus would really move to another row.
  if (!item || (item != FocusedItem() && !AllowsChange(*item))) return;

  const bool extends = multi_select_ && shift.Has(ShiftKey::Shift);
  if (extends) {
    // The anchor is set once, at the row that had the focus before this move, and then stays.
    // Shift+Down three times from row 5 thus selects 5 to 8.
    if (!selection_.Anchor()) selection_.SetAnchor(focused_ ? FocusedItem() : item);
    selection_.ExtendTo(*item);
  } else if (!multi_select_ || (SelectionMode == smUsual && !shift.Has(ShiftKey::Ctrl))) {
    // The row becomes the start of the next Shift range. With multiple selection, Ctrl in smUsual,
    // and any move without Shift in the other modes, moves the focus and leaves the selection
    // alone.
    selection_.SelectOnly(*item);
    selection_.SetAnchor(item);
  }
  ScrollIntoView(*item);
  SetFocusedItem(item);
}

// To the next column; from the first one, first into or out of the row's children.
void TTree::MoveSideways(TTreeItem& item, int direction) {
  const std::vector<ColumnSpan> cells = metrics_.Cells(item);
  if (cells.empty()) return;
  const auto focused = std::ranges::find(cells, FocusedColumn(), &ColumnSpan::Column);
  // A focused column that has no cell in this row counts as the first.
  const int at = focused == cells.end() ? 0 : focused - cells.begin();
  const bool right = direction > 0;

  // In the first cell, Right opens a closed row and Left closes an open one before either key
  // moves anywhere.
  if (at == 0 && item.HasChildren() && item.Expanded() != right) {
    right ? ExpandIntoView(item) : item.SetExpanded(false);
  } else if (const int next = at + direction; next >= 0 && next < std::ssize(cells)) {
    SetFocusedColumn(cells[next].Column);
    ScrollCellIntoView(item, cells[next].Column);
  } else if (const TTreeItem* relative = right ? item.Next() : item.Parent(); relative && at == 0) {
    // Going right, the next row must lie below this one; otherwise it is a sibling or a row
    // further up, and the focus stays.
    if (!right || relative->IsBelow(item)) MoveFocus(relative->Index(RowScope::Displayed), {});
  }
}

bool TTree::HandleRowKey(TTreeItem& item, WORD key, TShiftState shift) {
  switch (key) {
    case VK_LEFT: MoveSideways(item, -1); return true;
    case VK_RIGHT: MoveSideways(item, 1); return true;
    case VK_ADD: ExpandIntoView(item); return true;
    case VK_SUBTRACT: item.SetExpanded(false); return true;
    case VK_F2: view_->EditCell(item, FocusedColumn()); return true;
    case VK_SPACE:
      // The check box comes first; Ctrl+Space reaches the selection of a row that has one.
      if (item.ShowCheckBox() && !shift.Has(ShiftKey::Ctrl)) {
        ToggleCheckBox(item);
      } else if (multi_select_ && (SelectionMode == smSimple || shift.Has(ShiftKey::Ctrl))) {
        selection_.Toggle(item);
      } else {
        selection_.Set(item, true);
      }
      return true;
    default: return false;
  }
}

}  // namespace bv
