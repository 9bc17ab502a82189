// A small information window: a table of captions and values that sizes itself to its content.
#pragma once

#include "platform/widgets/Panel.h"

namespace bv {

class TTreeItem;
class TTreeStringGrid;

// It starts hidden and without rows, and hides itself when a row is clicked.
class TFlyer : public TPanel {
 public:
  // Column 0 holds the captions and column 1 the values. Empty outside the table.
  std::wstring GetFlyerCell(int column, int row) const;
  // Adds the rows and columns that are missing. Throws EListError for a negative index.
  virtual void SetCell(int column, int row, std::wstring_view text);
  void ClearCells();

  void ShowFlyer(bool show);

  // The colour of the values; blue at first. Published, and only for writing.
  void SetColorInfoText(TColor color);
  bool LeftAlignCaptions() const { return left_align_captions_; }
  void SetLeftAlignCaptions(bool left_align);

  // The width in pixels at which SetCell wraps a value. Published.
  int MaxTextWidth = 300;
  // The texts are HTML, and are not wrapped. To be set before the cells.
  bool HTMLMode = false;

  TTreeStringGrid& Grid() const { return *grid_; }

  void ScaleBy(int multiplier, int divisor) override;
  const Property* FindProperty(std::string_view name) const override;

 protected:
  void AfterConstruction() override;
  void VisibleChanging() override;

 private:
  // The table of published properties needs a getter.
  TColor ColorInfoText() const;
  void SetUpColumns();
  void UpdateSize();
  void DrawCaptionCell(const TTreeItem& row, TCanvas& canvas, RECT rect) const;

  bool left_align_captions_ = false;
  TTreeStringGrid* grid_ = nullptr;
};

// The cell hint of a TBVStringGrid: black text in a black frame, and no room for values until there is one.
class TBVStringGridHint : public TFlyer {
 public:
  void SetCell(int column, int row, std::wstring_view text) override;

 protected:
  void AfterConstruction() override;
};

}  // namespace bv
