// The string grid and its view. The cell hints have a file of their own.
#include "ui/controls/BVStringGrid.h"

#include "platform/core/Property.h"
#include "platform/windowing/Timer.h"
#include "ui/controls/BVElTreeInplaceTypes.h"
#include "ui/controls/BVFlyer.h"

namespace bv {
namespace {

constexpr int kHintInterval = 1000;

constexpr bool IsUpOrDown(WORD key) { return key == VK_UP || key == VK_DOWN; }
constexpr bool IsPagingKey(WORD key) { return key == VK_PRIOR || key == VK_NEXT || key == VK_HOME || key == VK_END; }

}  // namespace

// ---- The view

LRESULT TBVTreeGridView::WndProc(const Message& message) {
  if (message.Id == kInplaceEditorChosenMessage) {
    // The message was posted, so by now the editor may be closed or be one of another class; the
    // cast gives null for both and nothing is called.
    if (auto* editor = dynamic_cast<TBVTreeInplaceEditor*>(InplaceEditor())) editor->InplaceEditorNotify();
    return 0;
  }
  // Preparing the press can lead to the view's destruction. The watch then turns false and the
  // base is not called on a dead object.
  const Watch<TBVTreeGridView> self(this);
  if (message.Id == WM_LBUTTONDOWN) PrepareLeftPress(message.Point());
  return self ? TTreeGridView::WndProc(message) : 0;
}

void TBVTreeGridView::MouseDown(const MouseEvent& event) {
  if (event.Shift.Has(ShiftKey::DoubleClick) || PassThrough()) return TTreeGridView::MouseDown(event);
  const TreeHit hit = HitTest(event.At);
  // Must be read before ApplyPress, which can change the selection. GridKeyDown uses it later.
  CtrlPressSelected = hit.Item && event.Shift.Has(ShiftKey::Ctrl) && hit.Item->Selected();
  if (const PressResult result = ApplyPress(hit, event); result != PressResult::Swallowed) PassPressOn(result, event);
}

void TBVTreeGridView::PassPressOn(PressResult result, const MouseEvent& event) {
  // A press on a check box still needs the base's full handling. For other results the press has
  // been dealt with, and only the notification is left.
  if (result == PressResult::OnCheckBox) {
    TTreeGridView::MouseDown(event);
  } else {
    NotifyPress(event);
  }
}

void TBVTreeGridView::MouseUp(const MouseEvent& event) {
  // A pending selection that has lost its row is dropped before the base handles the release.
  if (PendingSelection && !PendingSelection->Item) PendingSelection.reset();
  TTreeGridView::MouseUp(event);
}

void TBVTreeGridView::MouseMove(const MouseEvent& event) {
  // The grid is fetched before the base call, because a handler run there may destroy the view or
  // the grid.
  const Watch<TBVStringGrid> grid = dynamic_cast<TBVStringGrid*>(Parent());
  TTreeGridView::MouseMove(event);
  if (grid) grid->GridMouseMoved();
}

// ---- The grid

void TBVStringGrid::AfterConstruction() {
  TTreeStringGrid::AfterConstruction();
  SetMultiSelect(true);
  Header().OnMouseMove = [this](TComponent& sender, const MouseEvent& event) { HeaderMouseMove(sender, event); };
  hint_flyer_ = &Create<TBVStringGridHint>(*this);
  hint_flyer_->SetParent(Parent());
  hint_timer_ = &Create<TTimer>(*this);
  hint_timer_->SetInterval(kHintInterval);
  hint_timer_->OnTimer = [this](TComponent&) { HintTimerTick(); };
  OnCanDrag = CanDragRow;
}

void TBVStringGrid::BeforeDestruction() {
  // The timer stops before the grid is taken down, so no tick reaches it meanwhile. It is null if
  // construction did not get that far.
  if (hint_timer_) hint_timer_->SetEnabled(false);
  TTreeStringGrid::BeforeDestruction();
}

const Property* TBVStringGrid::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {Publish<&TTree::MultiSelect, &TTree::SetMultiSelect>("MultiSelect")};
  return LookUpProperty(kPublished, name, TTreeStringGrid::FindProperty(name));
}

void TBVStringGrid::GridKeyDown(TComponent& sender, WORD& key, TShiftState shift) {
  const Watch<TBVStringGrid> self(this);
  const bool plain_step = shift.Empty() && IsUpOrDown(key);
  // The old selection goes before the base moves the focus. Tab clears it with any modifier, the
  // other keys only without one, so Shift+Down can still extend a range.
  if (key == VK_TAB || plain_step || (shift.Empty() && IsPagingKey(key))) Selection().Clear();
  TTreeStringGrid::GridKeyDown(sender, key, shift);
  // The base may run handlers that destroy the grid, and an empty grid has no focused row.
  if (!self || !FocusedItem()) return;

  auto* view = dynamic_cast<TBVTreeGridView*>(&View());
  // After a plain step the anchor follows the focus, so a later range starts at this row.
  if (view && plain_step && MultiSelect()) view->SetAnchorItem(FocusedItem());
  // The focused row ends up selected, unless the last recorded press was a Ctrl press on a row
  // that was selected; then it is deselected.
  FocusedItem()->SetSelected(!(view && view->CtrlPressSelected));
}

// A handler replaces the built-in comparison entirely, for every column.
int TBVStringGrid::CompareItems(const TTreeItem& a, const TTreeItem& b, int column) {
  return OnCompareRows ? OnCompareRows(a, b, column) : TTreeStringGrid::CompareItems(a, b, column);
}

THeader& TBVStringGrid::CreateHeader() { return Create<TBVStringGridHeader>(*this); }

// GridKeyDown and the message posted by ChooseEditor rely on the view being of this class.
TTreeGridView& TBVStringGrid::CreateView() { return Create<TBVTreeGridView>(*this, *this); }

TTreeInplaceEditor* TBVStringGrid::ChooseEditor(TTreeItem& item, int column) {
  TTreeInplaceEditor* editor = TTreeStringGrid::ChooseEditor(item, column);
  // Posted rather than sent, because the editor is merely chosen here and opens after this
  // returns.
  PostMessageW(View().Handle(), kInplaceEditorChosenMessage, 0, 0);
  return editor;
}

void TBVStringGrid::HeaderMouseMove(TComponent& sender, const MouseEvent& event) const {
  Fire(OnHeaderMouseMove, sender, event);
}

void TBVStringGrid::CanDragRow(TComponent& /*sender*/, TTreeItem& /*item*/, bool& can_drag) {
  // The sign bit of the key state is set while the key is down, so a row can be dragged only with
  // the left button held.
  can_drag = GetKeyState(VK_LBUTTON) < 0;
}

}  // namespace bv
