// What the mouse does in a tree's view. Any event on the way may delete the row or free the tree; a row that is still
// alive vouches for its tree.
#include <cstdlib>

#include "platform/widgets/grid/TreeGridView.h"

namespace bv {
namespace {

constexpr TShiftState kSelectionKeys{ShiftKey::Ctrl, ShiftKey::Shift};

}  // namespace

MouseEvent TTreeGridView::InTree(MouseEvent event) const {
  event.At = {event.At.x + Left(), event.At.y + Top()};
  return event;
}

// ---- Press

void TTreeGridView::PrepareLeftPress(POINT at) {
  if (!Focused() && CanFocus()) SetFocus();
  press_point_ = at;
}

void TTreeGridView::MouseDown(const MouseEvent& event) {
  if (PassThrough()) return NotifyPress(event);
  const Watch<TTreeGridView> self(this);
  const TreeHit hit = HitTest(event.At);
  const bool left = event.Button == MouseButton::Left;
  const bool on_focused_cell = hit.Part == RowPart::Cell && hit.Item.Get() == tree_.FocusedItem();
  if (left && event.Shift.Has(ShiftKey::DoubleClick) && !event.Shift.HasAny(kSelectionKeys) && on_focused_cell) {
    DoubleClick(hit);
  } else {
    const PressResult result = ApplyPress(hit, event);
    if (result == PressResult::Swallowed) return;
    if (result == PressResult::OnCheckBox && left) pressed_check_box_ = hit.Item;
  }
  if (self) NotifyPress(event);
}

void TTreeGridView::DoubleClick(const TreeHit& hit) {
  TTreeItem& item = *hit.Item;
  if (!tree_.CanReach(item)) return;
  if (!item.HasChildren() || (hit.Column > 0 && tree_.Editable)) return EditCell(item, hit.Column);
  item.Expanded() ? item.SetExpanded(false) : tree_.ExpandIntoView(item);
}

TTreeGridView::PressResult TTreeGridView::ApplyPress(TreeHit hit, const MouseEvent& event) {
  const Watch<TTreeGridView> self(this);
  AcceptEdit();
  // OnEdited may have done anything.
  if (!self || hit.Column >= tree_.ColumnCount()) return PressResult::Swallowed;
  tree_.Selection().TakeChange();
  PendingSelection.reset();
  pressed_check_box_ = drag_candidate_ = nullptr;

  const bool right = event.Button == MouseButton::Right;
  if (hit.Part == RowPart::Outside && (tree_.ShowColumns() || !tree_.RowSelect)) hit.Item = nullptr;
  if (hit.Item && !tree_.CanReach(*hit.Item)) return PressResult::Notify;
  if (hit.Part == RowPart::ExpandButton && right) hit.Part = RowPart::Cell;
  if (hit.Item && hit.Part == RowPart::Cell && tree_.ShowColumns() && !tree_.Header().Section(hit.Column).ClickSelect) {
    return PressResult::Swallowed;
  }

  bool notify = true;
  if (hit.Part == RowPart::ExpandButton) {
    if (hit.Item) hit.Item->Expanded() ? hit.Item->SetExpanded(false) : tree_.ExpandIntoView(*hit.Item);
  } else if (right ? tree_.RightClickSelect : event.Button != MouseButton::Middle && hit.Part != RowPart::CheckBox) {
    press_point_ = event.At;
    notify = SelectByPress(hit, event);
    if (self && notify) tree_.AnnounceSelection();
  }
  if (!self || !notify) return PressResult::Swallowed;
  return hit.Part == RowPart::CheckBox ? PressResult::OnCheckBox : PressResult::Notify;
}

bool TTreeGridView::SelectByPress(const TreeHit& hit, const MouseEvent& event) {
  const auto update = tree_.UpdateScope();
  if (event.Button == MouseButton::Right) {
    SelectByRightPress(hit.Item.Get(), event.Shift);
  } else if (!hit.Item) {
    if (hit.Part != RowPart::Outside || tree_.RowSelect) PressBesideRows();
  } else if (tree_.MultiSelect() && hit.Item->Selected() && !event.Shift.Has(ShiftKey::Ctrl)) {
    PendingSelection = {hit.Item, event.Shift};
    hit.Item->SetSelected(tree_.SelectionMode == smUsual);
    tree_.SetFocusedItem(hit.Item.Get());
  } else if (!SelectByLeftPress(*hit.Item, event.Shift)) {
    return false;
  }

  if (hit.Item && hit.Item.Get() == tree_.FocusedItem()) {
    if (hit.Column >= 0) tree_.SetFocusedColumn(hit.Column);
    drag_candidate_ = hit.Item;
  }
  return true;
}

void TTreeGridView::PressBesideRows() {
  if (tree_.MultiSelect() && !tree_.AlwaysKeepSelection) tree_.Selection().Clear();
  if (!tree_.AlwaysKeepFocus) tree_.SetFocusedItem(nullptr);
}

bool TTreeGridView::SelectByLeftPress(TTreeItem& item, TShiftState shift) {
  const Watch<TTreeItem> alive(&item);
  TreeSelection& selection = tree_.Selection();
  const bool multi_select = tree_.MultiSelect();
  const bool was_one_at_most = !multi_select || selection.Count() <= 1;
  const bool was_focused = &item == tree_.FocusedItem();
  // The row's own state is toggled below.
  if (PrepareSelection(item, shift) && !was_focused) selection.Set(item, false);

  if (was_focused) {
    if (!(item.Selected() && tree_.AlwaysKeepSelection && was_one_at_most)) selection.Toggle(item);
  } else if (!InplaceEditor()) {
    if (!tree_.AllowsChange(item)) return false;
    if (multi_select) selection.Toggle(item);
    tree_.SetFocusedItem(&item);
  }
  if (!alive || &item != tree_.FocusedItem()) return true;

  MoveAnchor(item, shift);
  if (multi_select && shift.Has(ShiftKey::Ctrl) && was_one_at_most && selection.Count() == 0) selection.Toggle(item);
  return true;
}

void TTreeGridView::SelectByRightPress(TTreeItem* item, TShiftState shift) {
  if (tree_.MultiSelect()) {
    if (item && item->Selected()) return tree_.SetFocusedItem(item);
    if (tree_.SelectionMode == smUsual && tree_.Selection().Count() >= 2) return;
  }
  if (!item && tree_.AlwaysKeepFocus) return;
  if (item) {
    PrepareSelection(*item, shift);
    item->SetSelected(true);
    MoveAnchor(*item, shift);
  }
  tree_.SetFocusedItem(item);
}

bool TTreeGridView::PrepareSelection(TTreeItem& item, TShiftState shift) {
  if (!tree_.MultiSelect() || tree_.SelectionMode != smUsual) return false;
  if (!shift.HasAny(kSelectionKeys)) tree_.Selection().Clear();
  if (shift.Has(ShiftKey::Shift)) tree_.Selection().ExtendTo(item);
  return shift.Has(ShiftKey::Shift);
}

void TTreeGridView::MoveAnchor(TTreeItem& item, TShiftState shift) {
  if (!tree_.MultiSelect() || !shift.HasAny(kSelectionKeys)) tree_.Selection().SetAnchor(&item);
}

// ---- Move and release

void TTreeGridView::MouseMove(const MouseEvent& event) {
  const Watch<TTreeGridView> self(this);
  SetHotItem(HitTest(event.At).Item.Get());
  TrackDrag(event);
  if (self) tree_.MouseMove(InTree(event));
}

void TTreeGridView::SetHotItem(TTreeItem* item) {
  if (item == hot_.Get()) return;
  hot_ = item;
  if (tree_.Looks().Tracking || dragged_) Invalidate();
}

void TTreeGridView::TrackDrag(const MouseEvent& event) {
  if (!event.Shift.HasAny({ShiftKey::LeftButton, ShiftKey::RightButton})) dragged_ = drag_candidate_ = nullptr;
  const bool moved_away = std::abs(event.At.x - press_point_.x) > GetSystemMetrics(SM_CXDRAG) ||
                          std::abs(event.At.y - press_point_.y) > GetSystemMetrics(SM_CYDRAG);
  if (!tree_.DragAllowed || !drag_candidate_ || !moved_away) return;
  const Watch<TTreeItem> item = std::exchange(drag_candidate_, nullptr);
  bool can_drag = true;
  Fire(tree_.OnCanDrag, tree_, *item, can_drag);
  if (!can_drag || !item) return;
  dragged_ = item;
  PendingSelection.reset();
  Invalidate();
}

void TTreeGridView::MouseUp(const MouseEvent& event) {
  const TreeHit hit = HitTest(event.At);
  drag_candidate_ = nullptr;
  if (const Watch<TTreeItem> dragged = std::exchange(dragged_, nullptr)) {
    Invalidate();
    if (hit.Item && hit.Item.Get() != dragged.Get()) Fire(tree_.OnDragDrop, tree_, *dragged, *hit.Item);
  } else if (const Watch<TTreeItem> pressed = std::exchange(pressed_check_box_, nullptr)) {
    if (hit.Part == RowPart::CheckBox && hit.Item.Get() == pressed.Get()) tree_.ToggleCheckBox(*pressed);
  } else if (const auto pending = std::exchange(PendingSelection, std::nullopt)) {
    CompleteSelection(*pending);
  }
}

void TTreeGridView::CompleteSelection(const DeferredSelection& pending) {
  if (tree_.SelectionMode != smUsual) return;
  TreeSelection& selection = tree_.Selection();
  if (!pending.Item) {
    selection.Clear();
  } else if (pending.Shift.Has(ShiftKey::Shift)) {
    selection.ExtendTo(*pending.Item);
  } else {
    selection.SelectOnly(*pending.Item);
    selection.SetAnchor(pending.Item.Get());
  }
  tree_.AnnounceSelection();
}

}  // namespace bv
