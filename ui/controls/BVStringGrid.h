// The string grid: multi-selection, a replaceable row comparison, and a table of hints for the cell under the mouse.
#pragma once

#include "platform/widgets/grid/TreeGridView.h"
#include "platform/widgets/grid/TreeStringGrid.h"
#include "ui/controls/MixedTextHitTest.h"

namespace bv {

class T2DStringArray;
class TBVStringGridHint;
class TTimer;

// Forgets the last hinted cell.
void StartStringGrid();

// Posted to the view when an in-place editor has been chosen.
inline constexpr UINT kInplaceEditorChosenMessage = 0x1967;

class TBVStringGridHeader : public THeader {};

class TBVTreeGridView : public TTreeGridView {
 public:
  using TTreeGridView::TTreeGridView;

  // The row from which Shift extends the selection.
  void SetAnchorItem(TTreeItem* row) { Tree().Selection().SetAnchor(row); }

  // The last press was one with Ctrl on a row that was selected.
  bool CtrlPressSelected = false;

 protected:
  LRESULT WndProc(const Message& message) override;
  void MouseDown(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;
  void MouseMove(const MouseEvent& event) override;

 private:
  void PassPressOn(PressResult result, const MouseEvent& event);
};

class TBVStringGrid : public TTreeStringGrid {
 public:
  // Fills `table` with captions and values, and sets `show` to have them shown. `picture` is the number of the picture
  // under the mouse in an HTML cell, or kNoPicture; `mouse` is in the grid's client coordinates.
  using CellHintEvent =
      std::function<void(T2DStringArray& table, int row, int column, int picture, POINT mouse, bool& show)>;
  using HintEdgeEvent = std::function<int(int row, int column, int x)>;

  struct PictureHit {
    int Picture = kNoPicture;
    int X = 0;  // from the left edge of the column; 0 unless the row is HTML
  };

  // -1 when no row has the focus.
  int FocusedRowIndex() const { return FocusedItem() ? FocusedItem()->Index() : -1; }

  // ---- Cell hints. They appear once ShowCellHints is set and the timer has been started.

  // Also gives the hint the grid's parent, when it has none.
  bool CanShowHint();
  // The timer runs only if CanShowHint as well.
  void SetHintTimer(bool enable);
  // Shows, keeps or hides the hint of the cell under the mouse. An exception leaves the timer stopped.
  void HintTimerTick();
  // A hint that is visible follows the mouse from cell to cell.
  void GridMouseMoved();
  // Asks OnGetCellHint, unless the hint is visible for this cell and picture already. An exception hides the hint.
  void ShowCellHint(int column, int row);
  // The hint's top left corner in the grid's parent. The grid's own position, its header and its scrolling are not
  // allowed for: that is what OnGetHintTop and OnGetHintLeft are for.
  POINT HintPosition(int x, int column, int row) const;
  // The picture of a cell at a point of the grid's client area.
  PictureHit HtmlPictureIndexAt(int row, int column, POINT point) const;

  TTimer& HintTimer() const { return *hint_timer_; }
  TBVStringGridHint& HintFlyer() const { return *hint_flyer_; }

  // Its sender is the header.
  TMouseEvent OnHeaderMouseMove;
  bool ShowCellHints = false;
  CellHintEvent OnGetCellHint;
  HintEdgeEvent OnGetHintTop;
  HintEdgeEvent OnGetHintLeft;
  // In place of the comparison of the texts. Negative when `a` comes first.
  std::function<int(const TTreeItem& a, const TTreeItem& b, int column)> OnCompareRows;

  // Publishes MultiSelect.
  const Property* FindProperty(std::string_view name) const override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // After any key the focused row is selected, unless the view's CtrlPressSelected is set.
  void GridKeyDown(TComponent& sender, WORD& key, TShiftState shift) override;
  int CompareItems(const TTreeItem& a, const TTreeItem& b, int column) override;
  THeader& CreateHeader() override;
  TTreeGridView& CreateView() override;
  TTreeInplaceEditor* ChooseEditor(TTreeItem& item, int column) override;

 private:
  void HeaderMouseMove(TComponent& sender, const MouseEvent& event) const;
  static void CanDragRow(TComponent& sender, TTreeItem& item, bool& can_drag);

  POINT MousePosition();
  int ColumnLeft(int column) const;
  void UpdateHint(int column, int row);
  void DropHint();

  TTimer* hint_timer_ = nullptr;
  TBVStringGridHint* hint_flyer_ = nullptr;
};

}  // namespace bv
