/*
 * Builds a borderless two-column grid inside a panel and fits the panel to it. SetCell adds
 * missing rows, stores the text wrapped or as HTML and then measures the window again. Plain
 * captions are painted by the flyer itself, HTML ones by the grid, and the choice is made whenever
 * the visibility changes. The hint at the end narrows the same window to its captions while no row
 * has a value.
 */
#include "ui/controls/BVFlyer.h"

#include "foundation/UnicodeHelper.h"
#include "platform/core/Property.h"
#include "platform/widgets/grid/TreeStringGrid.h"
#include "ui/controls/MixedTextLayout.h"
#include "ui/controls/_4grids.h"
#include "ui/dialogs/_4Html.h"

namespace bv {
namespace {

constexpr int kCaptionColumn = 0;
constexpr int kValueColumn = 1;
// Below a last row that has no value.
constexpr int kExtraHeight = 2;
constexpr std::wstring_view kEmptyHtml = L"<html></html>";

int ColumnWidth(const TTreeStringGrid& grid, int column) { return grid.Header().Section(column).Width(); }

}  // namespace

void TFlyer::AfterConstruction() {
  TPanel::AfterConstruction();
  SetColor(clBtnFace);

  grid_ = &CreateChild<TTreeStringGrid>(*this, *this);
  grid_->SetTabStop(false);
  grid_->SetBorderStyle(bsNone);
  grid_->SetScrollBars({});
  grid_->SetColor(clInfoBk);
  grid_->SetColCount(2);
  grid_->SetAlign(alClient);
  grid_->Editable = false;
  // So that a click on the row that was clicked last time changes the selection too.
  grid_->AlwaysKeepSelection = false;

  TreeLooks& looks = grid_->ChangeLooks();
  looks.FocusRect = looks.VerticalLines = looks.HorizontalLines = false;
  // Selected rows get the background's colour, so a click leaves no highlight.
  looks.FocusedSelectColor = looks.InactiveSelectColor = clInfoBk;
  SetColorInfoText(clBlue);

  grid_->OnItemDraw = [this](TComponent&, TTreeItem& row, TCanvas& canvas, const RECT& rect, int) {
    DrawCaptionCell(row, canvas, rect);
  };
  grid_->OnAfterSelectionChange = [this](TComponent&) { SetVisible(false); };
  // Hiding sets up the columns and the row height.
  SetVisible(false);
}

// Returns the text as stored, with the line breaks or markup that SetCell added.
std::wstring TFlyer::GetFlyerCell(int column, int row) const { return grid_->Cell(column, row); }

void TFlyer::SetCell(int column, int row, std::wstring_view text) {
  {
    // The scope closes before UpdateSize, which reads the widths and heights that the new text
    // gives.
    const auto update = grid_->UpdateScope();
    if (row >= grid_->RowCount()) {
      grid_->SetRowCount(row + 1);
      // Growing can add several rows at once: row 3 in an empty grid adds rows 0 to 3, and each
      // needs these settings. HTMLMode is read here when rows are added, which is why it must be
      // set before.
      for (TTreeItem* item = grid_->Items().Find(0); item; item = item->Next()) {
        item->SetMultiLine(true);
        item->SetIsHtml(HTMLMode);
      }
    }
    if (column >= grid_->ColCount()) grid_->SetColCount(column + 1);

    std::wstring stored(text);
    // The grid draws HTML captions itself, so their alignment and colour have to be part of the
    // markup.
    if (HTMLMode && column == kCaptionColumn) stored = HtmlColor(HtmlAlign(text, alRight), clBlack);
    if (!HTMLMode && column != kCaptionColumn) stored = WrapTextToWidth(text, Font(), MaxTextWidth);
    grid_->SetCell(column, row, stored);
  }
  UpdateSize();
}

// The window keeps its size until the next SetCell measures it.
void TFlyer::ClearCells() { grid_->SetRowCount(0); }

void TFlyer::ShowFlyer(bool show) {
  if (show) Repaint();
  SetVisible(show);
  if (show) BringToFront();
}

void TFlyer::SetColorInfoText(TColor color) {
  TreeLooks& looks = grid_->ChangeLooks();
  // Both colours must agree, or the values of a selected row would change colour.
  looks.TextColor = looks.FocusedSelectTextColor = color;
}

void TFlyer::SetLeftAlignCaptions(bool left_align) {
  left_align_captions_ = left_align;
  grid_->Header().Section(kCaptionColumn).SetAlignment(left_align ? taLeftJustify : taRightJustify);
}

// Its sizes come from its font, which is in the screen's pixels already.
void TFlyer::ScaleBy(int multiplier, int divisor) {
  TPanel::ScaleBy(multiplier, divisor);
  AdjustGridRowHeight(*grid_);
  // Measuring starts from the last row, so it is skipped when there is none.
  if (grid_->RowCount() > 0) UpdateSize();
}

const Property* TFlyer::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TFlyer::ColorInfoText, &TFlyer::SetColorInfoText>("ColorInfoText"),
      Publish<&TFlyer::MaxTextWidth>("MaxTextWidth"),
  };
  return LookUpProperty(kPublished, name, TPanel::FindProperty(name));
}

TColor TFlyer::ColorInfoText() const { return grid_->Looks().FocusedSelectTextColor; }

void TFlyer::VisibleChanging() {
  // Visible() still gives the old state here, so false means that the flyer is about to appear.
  // The columns are set up when it hides, and for HTML both times.
  const bool draws_captions = !Visible() && !HTMLMode;
  if (!draws_captions) SetUpColumns();
  grid_->Header().Section(kCaptionColumn).SetOwnerDraw(draws_captions);
  TPanel::VisibleChanging();
}

void TFlyer::SetUpColumns() {
  const auto update = grid_->UpdateScope();
  for (const int column : {kCaptionColumn, kValueColumn}) grid_->Header().Section(column).SetAutoSize(true);
  SetLeftAlignCaptions(left_align_captions_);
  grid_->Header().Section(kValueColumn).SetAlignment(taLeftJustify);
  AdjustGridRowHeight(*grid_);
}

// With a bevel of 1 and two rows of 17 pixels the height is 2 + 34 = 36, or 38 if the last row has
// no value.
void TFlyer::UpdateSize() {
  int height = 2 * BevelWidth();
  const std::wstring last_value = grid_->Cell(kValueColumn, grid_->RowCount() - 1);
  if (last_value.empty() || (HTMLMode && last_value == kEmptyHtml)) height += kExtraHeight;
  for (const TTreeItem* row = grid_->Items().Find(0); row; row = row->Next())
    height += grid_->Metrics().RowHeight(*row);
  SetClientSize({ColumnWidth(*grid_, kCaptionColumn) + ColumnWidth(*grid_, kValueColumn), height});
}

void TFlyer::DrawCaptionCell(const TTreeItem& row, TCanvas& canvas, RECT rect) const {
  canvas.Fill(rect, clInfoBk);
  canvas.SetTextColor(clBlack);
  // DT_NOPREFIX keeps an ampersand in a caption from becoming an underline.
  DrawTextWide(canvas.Handle(), row.Text(kCaptionColumn), rect, DT_NOPREFIX | (left_align_captions_ ? 0 : DT_RIGHT));
}

void TBVStringGridHint::AfterConstruction() {
  TFlyer::AfterConstruction();
  SetBounds(0, 0, 0, 0);
  SetBorderStyle(bsNone);
  SetBorderWidth(1);
  SetBevelOuter(bvNone);
  // The grid covers all but the one-pixel border, where this black shows as the frame.
  SetColor(clBlack);
  Grid().ChangeLooks().TextColor = clBlack;
  SetLeftAlignCaptions(true);
}

void TBVStringGridHint::SetCell(int column, int row, std::wstring_view text) {
  TFlyer::SetCell(column, row, text);
  for (const TTreeItem* item = Grid().Items().Find(0); item; item = item->Next()) {
    if (!item->Text(kValueColumn).empty()) return;
  }
  // Reached when no row has a value. The base has just set the width for both columns, so it is
  // cut back after every call.
  SetClientWidth(ColumnWidth(Grid(), kCaptionColumn));
}

}  // namespace bv
