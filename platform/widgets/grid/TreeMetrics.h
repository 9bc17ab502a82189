// The sizes of a tree's rows and cells. A cell is measured when it is first needed, and its row keeps the result,
// except in virtual mode.
#pragma once

#include <memory>
#include <vector>

#include "platform/widgets/grid/Header.h"
#include "platform/widgets/grid/TreeItem.h"

namespace bv {

// The parts that a cell lacks are empty.
struct CellParts {
  RECT Button{};
  RECT CheckBox{};
  RECT Label{};    // the rest of the cell
  RECT Content{};  // the label without its margins
};

struct PlacedHtml {
  std::shared_ptr<const THtmlLayout> Layout;
  POINT Origin;
};

class TreeMetrics {
 public:
  explicit TreeMetrics(TTree& tree) : tree_(tree) {}

  // Has everything measured anew.
  void Forget();

  // Of one line of text.
  int LineHeight() const;
  int RowHeight(const TTreeItem& item) const;

  // The cells of a row, from the left edge of the first. Without ShowColumns that is one, as wide as its content.
  std::vector<ColumnSpan> Cells(const TTreeItem& item) const;
  CellParts Parts(const TTreeItem& item, int column, const RECT& cell) const;

  // Whether the column's width follows its content.
  bool IsAutoSized(int column) const;
  // The width that a cell needs, apart from ButtonRoom, which all cells of a column need alike.
  int NeededWidth(const TTreeItem& item, int column) const;
  int ButtonRoom(int column) const;

  // The flags of DrawTextW for a cell of plain text.
  UINT TextFlags(const TTreeItem& item, int column) const;
  // The layout of a cell of an HTML row, and where in `content` it is drawn.
  PlacedHtml PlaceHtml(const TTreeItem& item, int column, const RECT& content) const;

 private:
  TTreeItem::MeasuredCell Measure(const TTreeItem& item, int column) const;
  TAlignment Alignment(int column) const;
  // Where the label starts, apart from ButtonRoom.
  int Indent(const TTreeItem& item, int column) const;
  // 0 for none.
  int WrapWidth(const TTreeItem& item, int column) const;
  int VerticalMargin() const;

  TTree& tree_;
  unsigned generation_ = 1;
  mutable std::optional<int> line_height_;
};

}  // namespace bv
