// A table of 8-bit texts in Windows' list view. The fixed rows are its header, which does not scroll.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/windowing/Control.h"

namespace bv {

// A column or row that does not exist throws EListError.
class TStringGrid : public TControl {
 public:
  // 320 by 120, with five columns and five rows, of which one is fixed.
  TStringGrid();

  // At least 1 each. The cells that fall away lose their text.
  int ColCount() const { return static_cast<int>(col_widths_.size()); }
  void SetColCount(int count);
  int RowCount() const { return row_count_; }
  void SetRowCount(int count);
  // The rows at the top that are headings; at most all.
  int FixedRows() const { return fixed_rows_; }
  void SetFixedRows(int count);
  // In pixels for 96 per inch; 64 at first.
  void SetColWidth(int column, int width);

  // In the system's ANSI code page.
  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, std::string_view text);

 protected:
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override;
  LRESULT WndProc(const Message& message) override;
  std::optional<LRESULT> Reflected(const Message& message) override;
  void FontChanged() override { FitHeader(); }
  void ColorChanged() override { SendColors(); }

 private:
  // A column and a row.
  using Position = std::pair<int, int>;

  Position Checked(int column, int row) const;
  void DropCellsOutside();
  HWND Header() const;
  void SendColors();
  void SendHeading(int column);
  void FitHeader();
  void DrawHeading(const DRAWITEMSTRUCT& request);

  std::map<Position, std::string> cells_;
  std::vector<int> col_widths_;
  int row_count_;
  int fixed_rows_ = 1;
  TFont header_font_;
};

}  // namespace bv
