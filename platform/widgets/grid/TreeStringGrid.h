// A tree that is addressed as a table of texts. Its rows are counted with their children, displayed or not.
#pragma once

#include "platform/widgets/grid/Tree.h"

namespace bv {

struct GridCell {
  int Column;
  int Row;

  bool operator==(const GridCell&) const = default;
};

// At first it is empty and editable, and has lines between its cells, no tracking and a header height of 0.
class TTreeStringGrid : public TTree {
 public:
  int ColCount() const { return Header().SectionCount(); }
  int RowCount() const { return Items().Count(); }
  // Add or remove at the end; new rows are of the top level. Throw EListError for a negative count.
  void SetColCount(int count);
  void SetRowCount(int count);

  bool HasCell(int column, int row) const { return column >= 0 && column < ColCount() && row >= 0 && row < RowCount(); }
  // Empty outside the grid.
  std::wstring Cell(int column, int row) const;
  // Throws EListError outside the grid.
  void SetCell(int column, int row, std::wstring_view text);

  // The cell at a point of the grid's client area.
  std::optional<GridCell> CellAt(POINT point) const;

 protected:
  void AfterConstruction() override;
};

}  // namespace bv
