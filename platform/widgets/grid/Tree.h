// A list of rows that may have children, in one column or several. It is a frame around a header, the view that shows
// the rows, and two scroll bars. Painting, scrolling and moving the focus look only at the rows in view.
//
// The handlers that supply, compare or draw content (virtual texts, pictures, sorting, OnItemDraw) must not change the
// tree. All others may, and may free it.
#pragma once

#include "platform/html/HtmlLayout.h"
#include "platform/widgets/grid/ColumnFitter.h"
#include "platform/widgets/grid/Header.h"
#include "platform/widgets/grid/ScrollBar.h"
#include "platform/widgets/grid/TreeItems.h"
#include "platform/widgets/grid/TreeMetrics.h"
#include "platform/widgets/grid/TreeSelection.h"

namespace bv {

class TTreeGridView;

// With MultiSelect a plain click selects only its row (smUsual), or toggles it and leaves the others (smSimple).
enum TSelectionMode : std::uint8_t { smUsual, smSimple };

// The background is the tree's Color.
struct TreeLooks {
  std::optional<TColor> TextColor;  // in place of the font's
  TColor FocusedSelectColor = clHighlight;
  TColor FocusedSelectTextColor = clHighlightText;
  TColor InactiveSelectColor = clBtnFace;  // while the focus is elsewhere
  TColor TrackColor = clHotLight;          // with Tracking, of the text of the row under the mouse
  bool Tracking = true;
  bool FocusRect = true;
  bool VerticalLines = false;
  bool HorizontalLines = false;
};

class TTree : public TControl {
 public:
  using VirtualTextSource = std::function<std::wstring(const TTreeItem& item, int column)>;
  using ItemEvent = std::function<void(TComponent& sender, TTreeItem& item)>;
  using ItemQuery = std::function<void(TComponent& sender, TTreeItem& item, bool& allow)>;

  TTree();

  // ---- Its parts

  TTreeItems& Items() { return items_; }
  const TTreeItems& Items() const { return items_; }
  TreeSelection& Selection() { return selection_; }
  const TreeMetrics& Metrics() const { return metrics_; }
  THeader& Header() const { return *header_; }
  TTreeGridView& View() const { return *view_; }
  TScrollBar& VertScrollBar() const { return *vert_bar_; }
  TScrollBar& HorzScrollBar() const { return *horz_bar_; }

  // Between the two, which nest, changes are not shown, and cost less.
  void BeginUpdate() { ++update_depth_; }
  void EndUpdate();
  // The same until the end of the caller's scope.
  auto UpdateScope() {
    BeginUpdate();
    return ScopeExit([self = Watch<TTree>(this)] {
      if (self) self->EndUpdate();
    });
  }

  // ---- Content

  // With a source the tree is in virtual mode: it asks for each text when it needs it. Setting one also tells the tree
  // that the texts have changed.
  void SetVirtualText(VirtualTextSource source);
  bool IsVirtual() const { return virtual_text_ != nullptr; }
  // The pictures of HTML rows.
  const HtmlPictureSource& OnPicture() const { return picture_source_; }
  void SetOnPicture(HtmlPictureSource source);

  // Orders the children of each row by CompareItems, and marks the column in the header.
  void Sort(SortOrder order);
  // Whether a click on a section sorts by its column, and a second click in reverse.
  bool SortOnHeaderClick = false;

  // ---- Looks

  // Without it there is no header, and only the first text of each row is shown.
  bool ShowColumns() const { return show_columns_; }
  void SetShowColumns(bool show);
  int ColumnCount() const { return show_columns_ ? header_->SectionCount() : 1; }
  // Both follow the font until they are set.
  int DefaultRowHeight() const;
  void SetDefaultRowHeight(int height);
  int HeaderHeight() const;
  void SetHeaderHeight(int height);
  // bsNone or bsSingle.
  void SetBorderStyle(TBorderStyle style);
  // The scroll bars that appear when they are needed; at first both.
  void SetScrollBars(FlagSet<Orientation> bars);

  const TreeLooks& Looks() const { return looks_; }
  // For changes to be made at once.
  TreeLooks& ChangeLooks();
  void ScaleBy(int multiplier, int divisor) override;

  // ---- Scrolling

  // The first row in view, among the displayed rows, and the pixels that are scrolled out at the left.
  int TopIndex() const { return top_index_; }
  void SetTopIndex(int index);
  int LeftOffset() const { return left_offset_; }
  void SetLeftOffset(int offset);
  // Scrolls as little as shows the row.
  void ScrollIntoView(const TTreeItem& item);
  void ScrollCellIntoView(const TTreeItem& item, int column);

  // ---- Focus and selection

  TTreeItem* FocusedItem() const { return focused_.Get(); }
  // Without MultiSelect the selection follows. The anchor stays.
  void SetFocusedItem(TTreeItem* item);
  // The first visible column while the one that was set is hidden or gone.
  int FocusedColumn() const;
  void SetFocusedColumn(int column);

  bool MultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool multi_select);
  // Whether mouse and keyboard act on the row.
  bool CanReach(const TTreeItem& item) const { return item.Enabled() || IgnoreEnabled; }

  // The view has the keyboard in the tree's place, so it is the view that becomes a tab stop, or ceases to be one.
  void SetTabStop(bool tab_stop) override;

  TSelectionMode SelectionMode = smUsual;
  // A selected row is marked in all its width, and without ShowColumns can be pressed beside its text.
  bool RowSelect = true;
  bool RightClickSelect = true;
  // A press beside the rows leaves the focus; leaves the selection, and so does one on the only selected row.
  bool AlwaysKeepFocus = true;
  bool AlwaysKeepSelection = true;
  // Collapsing a row that hides the focused one focuses and selects that row, and fires the events for both.
  bool MoveFocusOnCollapse = false;
  bool IgnoreEnabled = false;
  // F2 and a double click open an in-place editor.
  bool Editable = false;
  bool DragAllowed = false;

  // ---- Events. OnMouseDown, OnMouseMove, OnClick and OnKeyDown tell what happens in the view.

  // Before the user moves the focus to a row.
  ItemQuery OnChanging;
  TNotifyEvent OnItemFocused;
  // After a press, a release or a key has changed the selection.
  TNotifyEvent OnAfterSelectionChange;
  // After the user has toggled a check box.
  ItemEvent OnItemChecked;
  // With DragAllowed, when the mouse leaves the place of a press with the left or right button held.
  ItemQuery OnCanDrag;
  std::function<void(TComponent& sender, TTreeItem& dragged, TTreeItem& target)> OnDragDrop;
  // Before an edited text is stored, which in virtual mode is the handler's job. A refused text stays in its editor.
  std::function<void(TComponent& sender, TTreeItem& item, int column, const std::wstring& text, bool& accept)> OnEdited;
  // Draws the content of a cell in an owner-drawn column, over its background and in its text colour.
  std::function<void(TComponent& sender, TTreeItem& item, TCanvas& canvas, const RECT& rect, int column)> OnItemDraw;

 protected:
  // These two are called by AfterConstruction, before which the tree must not be used. The tree owns the results.
  virtual THeader& CreateHeader();
  virtual TTreeGridView& CreateView();
  // Negative when `a` comes first, 0 when they are equal. Here their texts without regard to case.
  virtual int CompareItems(const TTreeItem& a, const TTreeItem& b, int column);
  // The editor of the column, else the default one; null when the cell is not to be edited.
  virtual TTreeInplaceEditor* ChooseEditor(TTreeItem& item, int column);
  // A key in the view.
  virtual void GridKeyDown(TComponent& sender, WORD& key, TShiftState shift);

  void AfterConstruction() override;
  void CreateParams(WindowParams& params) const override;
  LRESULT WndProc(const Message& message) override;
  void PaintBackground(TCanvas& canvas) override;
  void Resize() override;
  void FontChanged() override;
  void EnabledChanged() override { RowLooksChanged(); }

 private:
  friend class TTreeItem;
  friend class TTreeItems;
  friend class TreeSelection;
  friend class TTreeGridView;

  void RowChanged(TTreeItem& item);
  void RowLooksChanged();
  void ExpandedChanged(TTreeItem& item);
  void MeasureAnew();
  // Brings columns, scroll bars and view up to date, unless an update is under way.
  void Refresh();

  void PlaceParts(int content_width);
  // The number of whole rows that fit into `height`, from the displayed row `first` on; at least 1.
  int RowsFitting(int first, int direction, int height) const;
  int LastTopIndex(int height) const;
  void TurnWheel(int delta);

  // Whether OnChanging lets the user focus the row, and leaves that row alive.
  bool AllowsChange(TTreeItem& item);
  void AnnounceSelection();
  void ToggleCheckBox(TTreeItem& item);
  void ExpandIntoView(TTreeItem& item);

  std::optional<int> KeyTarget(WORD key) const;
  void MoveFocus(int target, TShiftState shift);
  void MoveSideways(TTreeItem& item, int direction);
  bool HandleRowKey(TTreeItem& item, WORD key, TShiftState shift);

  TTreeItems items_{*this};
  TreeSelection selection_{*this};
  TreeMetrics metrics_{*this};
  ColumnFitter fitter_{*this};
  THeader* header_ = nullptr;
  TTreeGridView* view_ = nullptr;
  TScrollBar* vert_bar_ = nullptr;
  TScrollBar* horz_bar_ = nullptr;
  TTreeInplaceEditor* default_editor_ = nullptr;
  Watch<TTreeItem> focused_;
  VirtualTextSource virtual_text_;
  HtmlPictureSource picture_source_;
  TreeLooks looks_;
  std::optional<int> row_height_;
  std::optional<int> header_height_;
  FlagSet<Orientation> scroll_bars_{Orientation::Horizontal, Orientation::Vertical};
  int focused_column_ = 0;
  int top_index_ = 0;
  int left_offset_ = 0;
  int wheel_rest_ = 0;
  int update_depth_ = 0;
  TBorderStyle border_style_ = bsSingle;
  bool show_columns_ = false;
  bool multi_select_ = false;
};

}  // namespace bv
