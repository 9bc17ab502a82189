// The part of a tree that shows its rows and takes the mouse and the keyboard. Its window text is that of the focused
// row, for screen readers.
#pragma once

#include "platform/widgets/grid/Tree.h"

namespace bv {

// Outside is the part of a row beside its cells.
enum class RowPart : std::uint8_t { None, ExpandButton, CheckBox, Cell, Outside };

struct TreeHit {
  Watch<TTreeItem> Item;
  int Column = -1;
  RowPart Part = RowPart::None;
};

struct PlacedRow {
  TTreeItem* Item;
  int Top;
  int Bottom;
};

class TTreeGridView : public TControl {
 public:
  explicit TTreeGridView(TTree& tree);

  TTree& Tree() const { return tree_; }

  // ---- Geometry, in the view's client coordinates

  // The rows of which anything shows.
  std::vector<PlacedRow> RowsInView() const;
  // Nothing when the row is not in view or the column is not shown.
  std::optional<RECT> CellRect(const TTreeItem& item, int column) const;
  TreeHit HitTest(POINT point) const;

  // ---- Editing

  // Opens the editor that the tree chooses for the cell, if any, after accepting the edit under way.
  void EditCell(TTreeItem& item, int column);
  // Null while no cell is edited.
  TTreeInplaceEditor* InplaceEditor() const { return edit_.Editor.Get(); }
  // Stores the text and closes the editor, unless OnEdited refuses it. Returns whether no edit is under way now.
  bool AcceptEdit();
  void CancelEdit();

  // Null while no row is dragged.
  TTreeItem* DraggedItem() const { return dragged_.Get(); }

  // The window text is no caption.
  std::wstring Caption() const override { return {}; }
  void Click() override { tree_.Click(); }

 protected:
  // ---- The steps of a press

  // What is left to do after ApplyPress.
  enum class PressResult : std::uint8_t { Swallowed, Notify, OnCheckBox };

  // Takes the focus, and remembers where a drag would start.
  void PrepareLeftPress(POINT at);
  // While a row is dragged, presses pass through to OnMouseDown and do nothing else.
  bool PassThrough() const { return DraggedItem() != nullptr; }
  // Expands, collapses, focuses and selects as a press asks. Swallowed also when a handler has freed the view.
  PressResult ApplyPress(TreeHit hit, const MouseEvent& event);
  // Fires the tree's OnMouseDown.
  void NotifyPress(const MouseEvent& event) { tree_.MouseDown(InTree(event)); }

  // A press on a selected row leaves the other rows selected until its release, so that they can be dragged along.
  struct DeferredSelection {
    Watch<TTreeItem> Item;
    TShiftState Shift;
  };
  std::optional<DeferredSelection> PendingSelection;

  LRESULT WndProc(const Message& message) override;
  void Paint(TCanvas& canvas) override;
  void MouseDown(const MouseEvent& event) override;
  void MouseMove(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;
  void MouseLeave() override { SetHotItem(nullptr); }
  bool WantsKey(WORD key) const override;
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  friend class TTree;

  struct Edit {
    Watch<TTreeInplaceEditor> Editor;
    Watch<TTreeItem> Item;
    int Column = 0;
    bool Asking = false;  // OnEdited is running
  };

  // Anything may have changed about the rows, or moved.
  void RowsChanged();
  void DescribeFocusedRow();
  void PlaceEditor();
  RECT EditorRect(const TTreeItem& item, int column) const;
  RECT CellRect(const PlacedRow& row, const ColumnSpan& cell) const;

  void PaintRow(TCanvas& canvas, const PlacedRow& row);
  // The canvas has the text colour.
  void PaintCell(TCanvas& canvas, TTreeItem& item, int column, const CellParts& parts);
  TColor TextColorOf(const TTreeItem& item, bool marked) const;

  MouseEvent InTree(MouseEvent event) const;
  // These two return false when OnChanging has refused the press.
  bool SelectByPress(const TreeHit& hit, const MouseEvent& event);
  bool SelectByLeftPress(TTreeItem& item, TShiftState shift);
  void SelectByRightPress(TTreeItem* item, TShiftState shift);
  void PressBesideRows();
  // Drops the selection that a press replaces. Returns whether it has selected the range to `item` in its place.
  bool PrepareSelection(TTreeItem& item, TShiftState shift);
  void MoveAnchor(TTreeItem& item, TShiftState shift);
  void CompleteSelection(const DeferredSelection& pending);
  void DoubleClick(const TreeHit& hit);
  void TrackDrag(const MouseEvent& event);
  void SetHotItem(TTreeItem* item);

  TTree& tree_;
  Edit edit_;
  Watch<TTreeItem> hot_;
  Watch<TTreeItem> pressed_check_box_;
  Watch<TTreeItem> drag_candidate_;
  Watch<TTreeItem> dragged_;
  POINT press_point_{};
};

}  // namespace bv
