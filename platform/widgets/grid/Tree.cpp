// The state of a tree. Its scrolling and its keys have a file each.
#include "platform/widgets/grid/Tree.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/widgets/grid/TreeGridView.h"
#include "platform/widgets/grid/TreeInplaceEditor.h"

namespace bv {
namespace {

constexpr SIZE kTreeSize{320, 120};
// What a row and the header add to a line of text.
constexpr int kRowPadding = 4;
constexpr int kHeaderPadding = 8;

}  // namespace

TTree::TTree() : TControl({}, kTreeSize) { SetColor(clWindow); }

// The parts are made here and not in the constructor, where the virtual CreateHeader and
// CreateView would not reach a derived class.
void TTree::AfterConstruction() {
  TControl::AfterConstruction();
  // Holds back every Refresh until all four parts and their handlers are in place.
  const auto update = UpdateScope();
  header_ = &CreateHeader();
  view_ = &CreateView();
  vert_bar_ = &Create<TScrollBar>(*this, Orientation::Vertical);
  horz_bar_ = &Create<TScrollBar>(*this, Orientation::Horizontal);
  for (TControl* part : std::initializer_list<TControl*>{header_, view_, vert_bar_, horz_bar_}) part->SetParent(this);

  header_->OnChange = [this](TComponent&) { Refresh(); };
  header_->OnSectionClick = [this](TComponent&, int column) {
    // The first click on column 2 sorts it ascending. The mark then equals {2, false}, so the next
    // click sorts descending, and a third ascending again.
    if (SortOnHeaderClick) Sort({column, header_->SortMark() == SortOrder{column, false}});
  };
  vert_bar_->OnScroll = [this](int position) { SetTopIndex(position); };
  horz_bar_->OnScroll = [this](int position) { SetLeftOffset(position); };
}

THeader& TTree::CreateHeader() { return Create<THeader>(*this); }

TTreeGridView& TTree::CreateView() { return Create<TTreeGridView>(*this, *this); }

void TTree::EndUpdate() {
  // A call without a matching BeginUpdate is ignored, and only the outermost one refreshes.
  if (update_depth_ > 0 && --update_depth_ == 0) Refresh();
}

// ---- Content

void TTree::SetVirtualText(VirtualTextSource source) {
  virtual_text_ = std::move(source);
  MeasureAnew();
}

void TTree::SetOnPicture(HtmlPictureSource source) {
  picture_source_ = std::move(source);
  MeasureAnew();
}

void TTree::Sort(SortOrder order) {
  items_.Sort([&](const TTreeItem& a, const TTreeItem& b) {
    const int comparison = CompareItems(a, b, order.Column);
    // Descending order tests for > 0 instead of negating the ascending test, so that equal rows
    // precede each other in neither direction, as a sort requires.
    return order.Descending ? comparison > 0 : comparison < 0;
  });
  header_->SetSortMark(order);
}

int TTree::CompareItems(const TTreeItem& a, const TTreeItem& b, int column) {
  return CompareText(a.PlainText(column), b.PlainText(column));
}

TTreeInplaceEditor* TTree::ChooseEditor(TTreeItem& item, int column) {
  if (!Editable || !CanReach(item)) return nullptr;
  if (show_columns_ && header_->Section(column).Editor) return header_->Section(column).Editor.Get();
  // The default editor is made on first need and then reused, so it gets the tree's current font
  // each time.
  if (!default_editor_) default_editor_ = &Create<TTreeInplaceEditor>(*this);
  default_editor_->Font() = Font();
  return default_editor_;
}

void TTree::RowChanged(TTreeItem& item) {
  fitter_.Notice(item);
  Refresh();
}

void TTree::RowLooksChanged() {
  // Nothing is lost during an update, since its end refreshes. view_ is null until
  // AfterConstruction has made it.
  if (update_depth_ == 0 && view_ && !Destroying()) view_->Invalidate();
}

void TTree::ExpandedChanged(TTreeItem& item) {
  selection_.RowsMoved();
  Refresh();
  // From here on only the case counts where the focused row has just been hidden inside the
  // collapsed one.
  if (item.Expanded() || !MoveFocusOnCollapse || !focused_ || !focused_->IsBelow(item)) return;
  // Set directly, because SetFocusedItem would leave the selection alone with MultiSelect, and
  // would fire OnItemFocused before the selection event.
  focused_ = &item;
  selection_.SelectOnly(item);
  selection_.SetAnchor(&item);
  Refresh();
  // The first handler may free the tree, so the second event fires only if it is still there.
  const Watch<TTree> self(this);
  // Takes the pending change, so that the next AnnounceSelection does not report it a second time.
  selection_.TakeChange();
  Fire(OnAfterSelectionChange, *this);
  if (self) Fire(OnItemFocused, *this);
}

// Both caches must be emptied before Refresh, which would otherwise work with sizes of the old
// font or texts.
void TTree::MeasureAnew() {
  metrics_.Forget();
  fitter_.Forget();
  Refresh();
}

// ---- Looks

void TTree::SetShowColumns(bool show) {
  if (AssignIfChanged(show_columns_, show)) MeasureAnew();
}

int TTree::DefaultRowHeight() const { return row_height_.value_or(metrics_.LineHeight() + ScalePixels(kRowPadding)); }

void TTree::SetDefaultRowHeight(int height) {
  if (AssignIfChanged(row_height_, std::max(1, height))) Refresh();
}

int TTree::HeaderHeight() const {
  // A height that was set survives while the columns are off, and counts again when they return.
  return show_columns_ ? header_height_.value_or(metrics_.LineHeight() + ScalePixels(kHeaderPadding)) : 0;
}

void TTree::SetHeaderHeight(int height) {
  if (AssignIfChanged(header_height_, std::max(0, height))) Refresh();
}

void TTree::SetBorderStyle(TBorderStyle style) {
  if (!AssignIfChanged(border_style_, style)) return;
  UpdateWindowStyle();
  Refresh();
}

void TTree::SetScrollBars(FlagSet<Orientation> bars) {
  if (AssignIfChanged(scroll_bars_, bars)) Refresh();
}

TreeLooks& TTree::ChangeLooks() {
  // Invalidating before the caller has changed anything is enough, as painting waits for a later
  // message. A reference that is kept for later changes brings no repaint.
  RowLooksChanged();
  return looks_;
}

void TTree::ScaleBy(int multiplier, int divisor) {
  const auto update = UpdateScope();
  TControl::ScaleBy(multiplier, divisor);
  // Only heights that were set are scaled here; the others are derived from the line height each
  // time.
  if (row_height_) SetDefaultRowHeight(MulDiv(*row_height_, multiplier, divisor));
  if (header_height_) SetHeaderHeight(MulDiv(*header_height_, multiplier, divisor));
}

void TTree::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  if (border_style_ != bsNone) params.ExStyle |= WS_EX_CLIENTEDGE;
}

LRESULT TTree::WndProc(const Message& message) {
  switch (message.Id) {
    case WM_SETFOCUS:
      // The tree's own window never keeps the keyboard focus when the view can take it.
      if (view_->CanFocus()) view_->SetFocus();
      return 0;
    case WM_MOUSEWHEEL: TurnWheel(GET_WHEEL_DELTA_WPARAM(message.WParam)); return 0;
    default: return TControl::WndProc(message);
  }
}

// All that shows of the tree itself is the corner between its scroll bars.
void TTree::PaintBackground(TCanvas& canvas) { canvas.Fill(ClientRect(), clBtnFace); }

void TTree::Resize() {
  Refresh();
  TControl::Resize();
}

void TTree::FontChanged() { MeasureAnew(); }

// ---- Focus and selection

void TTree::SetFocusedItem(TTreeItem* item) {
  // Focusing the same row again neither selects it anew nor fires the event.
  if (item == FocusedItem()) return;
  focused_ = item;
  if (!multi_select_ && item) selection_.SelectOnly(*item);
  if (!multi_select_ && !item && !AlwaysKeepSelection) selection_.Clear();
  Refresh();
  // The event comes last, as its handler may free the tree.
  Fire(OnItemFocused, *this);
}

int TTree::FocusedColumn() const {
  if (!show_columns_) return 0;
  // The stored column is not overwritten while it is hidden, so it has the focus again once its
  // section is shown. With no visible section the result is 0.
  if (focused_column_ < ColumnCount() && header_->Section(focused_column_).Visible()) return focused_column_;
  const std::vector<ColumnSpan> spans = header_->Spans();
  return spans.empty() ? 0 : spans.front().Column;
}

void TTree::SetFocusedColumn(int column) {
  if (AssignIfChanged(focused_column_, std::max(0, column))) RowLooksChanged();
}

void TTree::SetMultiSelect(bool multi_select) {
  // The mode is stored even when this returns. Only a selection of two or more rows has to be cut
  // down, to the focused row or to none.
  if (!AssignIfChanged(multi_select_, multi_select) || selection_.Count() < 2) return;
  selection_.Clear();
  if (focused_) selection_.Set(*focused_, true);
}

void TTree::SetTabStop(bool tab_stop) { view_->SetTabStop(tab_stop); }

bool TTree::AllowsChange(TTreeItem& item) {
  const Watch<TTreeItem> alive(&item);
  bool allow = true;
  Fire(OnChanging, *this, item, allow);
  // The handler may have deleted the row, so after a false result the caller must not touch
  // `item`.
  return allow && alive;
}

void TTree::AnnounceSelection() {
  if (selection_.TakeChange()) Fire(OnAfterSelectionChange, *this);
}

void TTree::ToggleCheckBox(TTreeItem& item) {
  item.SetChecked(!item.Checked());
  Fire(OnItemChecked, *this, item);
}

}  // namespace bv
