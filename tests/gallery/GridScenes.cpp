/*
 * Shows the string grid, the tree it is based on and the flyer windows, all filled with the same
 * kind of parts data. AddParts makes the rows for tree and grid alike, and AddGrid puts columns, a
 * drawn stock bar and a selection on top for the two grid scenes. The scenes then address rows by
 * index, so the order in which AddParts adds them is part of what they rely on.
 */
#include "foundation/2DStringArray.h"
#include "platform/core/Numbers.h"
#include "tests/gallery/CustomerTheme.h"
#include "tests/gallery/Gallery.h"
#include "ui/controls/BVFlyer.h"
#include "ui/controls/BVStringGrid.h"

namespace bv::gallery {
namespace {

// The column whose text is a percentage and is drawn as a bar; it is the fourth value of a row in
// AddParts.
constexpr int kStockColumn = 3;

std::shared_ptr<const TGraphic> SystemPicture(std::wstring_view name) {
  // Any name other than "info" gives the warning icon.
  return std::make_shared<TIcon>(TIcon::FromResource(nullptr, name == L"info" ? IDI_INFORMATION : IDI_WARNING));
}

// Rows in order: 0 Getriebe, 1 Welle, 2 Lager, 3 Kugel, 4 Dichtung, 5 Gehäuse, 6 Motor, then 26
// screws from M4 to M29. The scenes use these numbers, so a row put in before Motor shifts them.
void AddParts(TTree& tree) {
  TTreeItems& items = tree.Items();
  TTreeItem& gear = items.Add(nullptr, {L"Getriebe", L"Stirnradgetriebe, zweistufig", L"1", L"80"});
  items.Add(&gear, {L"Welle", L"Antriebswelle mit einem Namen, der zu lang ist", L"2", L"35"}).SetShowCheckBox(true);
  TTreeItem& bearing = items.Add(&gear, {L"Lager", L"Rillenkugellager 6204", L"4", L"60"});
  bearing.SetShowCheckBox(true);
  bearing.SetChecked(true);
  // Gives its parent Lager a child. Only Getriebe is expanded here, and the row has no texts for
  // the other columns.
  items.Add(&bearing, {L"Kugel"});
  items.Add(&gear, {L"Dichtung", L"Nicht mehr lieferbar", L"2", L"0"}).SetEnabled(false);
  gear.SetExpanded(true);

  TTreeItem& wrapped =
      items.Add(nullptr, {L"Gehäuse", L"Grauguss, grundiert, mit Ölablass und Schauglas", L"1", L"20"});
  wrapped.SetMultiLine(true);
  wrapped.SetWordWrap(true);
  constexpr std::wstring_view kRemark =
      L"<img src=\"info\" height=16> <img src=\"warning\" height=16> <font color=\"#C00000\">400 V</font>, <i>neu</i>";
  items.Add(nullptr, {L"<b>Motor</b>", kRemark, L"1", L"95"}).SetIsHtml(true);
  for (int size = 4; size < 30; ++size) items.Add(nullptr, {L"Schraube M" + IntToStr(size), L"Verzinkt", L"12", L"50"});
  tree.SetOnPicture(SystemPicture);
}

TBVStringGrid& AddGrid(TForm& form) {
  auto& grid = CreateChild<TBVStringGrid>(form, form);
  grid.SetBounds(10, 10, 500, 250);
  grid.SetHeaderHeight(22);
  grid.SetColCount(4);
  for (int column = 0; const auto* title : {L"Teil", L"Benennung", L"Menge", L"Bestand"}) {
    grid.Header().Section(column++).SetText(title);
  }
  grid.Header().Section(0).SetAutoSize(true);
  grid.Header().Section(1).SetWidth(190);
  grid.Header().Section(2).SetAlignment(taRightJustify);
  grid.Header().Section(kStockColumn).SetOwnerDraw(true);
  grid.Header().SetSortMark(SortOrder{});
  // Draws the stock as a bar: a text of "35" in a cell 200 pixels wide gives 70 pixels. A text
  // that is no number counts as 0 and leaves the bar empty. Shrinking by 3 keeps the bar off the
  // row's upper and lower edge.
  grid.OnItemDraw = [](TComponent&, TTreeItem& row, TCanvas& canvas, RECT bar, int column) {
    bar.right = bar.left + MulDiv(RectWidth(bar), TryStrToInt(row.Text(column)).value_or(0), 100);
    canvas.Fill(Shrunk(bar, 0, 3), clGreen);
  };
  // The grid is itself a TTree, so the same function fills it.
  AddParts(grid);
  for (const int row : {1, 2}) grid.Items()[row].SetSelected(true);
  grid.SetFocusedItem(&grid.Items()[2]);
  return grid;
}

TEST_CASE("grid with its hint") {
  // Set by the build step inside SceneForm; the form owns the grid, so the pointer holds as long
  // as `form` does.
  TBVStringGrid* grid = nullptr;
  const auto form = SceneForm(L"Stückliste", {520, 270}, [&](TForm& form) { grid = &AddGrid(form); });
  grid->ShowCellHints = true;
  grid->OnGetCellHint = [](T2DStringArray& table, int, int, int picture, POINT, bool& show) {
    table.AddRow({L"Bild", IntToStr(picture)});
    table.AddRow({L"Hinweis", L"Nur von einer Fachkraft anzuschließen"});
    show = true;
  };
  // Motor's second column, the one with two pictures in its markup. The result is dereferenced at
  // once, so the row has to be within the view.
  const RECT cell = *grid->View().CellRect(grid->Items()[6], 1);
  // The cell is measured within the view, which begins below the header, so the header height is
  // added to get a position on the form. The hint then opens 4 pixels under the cell and leaves it
  // uncovered.
  grid->OnGetHintTop = [&](int, int, int) { return grid->Top() + grid->HeaderHeight() + cell.bottom + 4; };
  test::ShowAndWait(*form);
  // 28 pixels into the text is past the first picture, 16 pixels wide, and on the second, so the
  // hint has a picture to report.
  test::MoveMouse(grid->View(), {cell.left + ScalePixels(4) + 28, cell.top + ScalePixels(8)});
  // Calls the timer's step directly instead of waiting for the delay. The mouse must be over the
  // cell by then.
  grid->HintTimerTick();
  Save(*form, L"grid-hint");
}

TEST_CASE_FIXTURE(CustomerTheme, "grid in a customer's style, being edited") {
  TBVStringGrid* grid = nullptr;
  const auto form = SceneForm(L"Stückliste", {520, 270}, [&](TForm& form) { grid = &AddGrid(form); });
  // The form is already scaled at this point, so this width has to be scaled by hand, unlike those
  // in AddGrid.
  grid->Header().Section(kStockColumn).SetWidth(ScalePixels(200));
  test::ShowAndWait(*form);
  // The editor stays open while the picture is taken.
  grid->View().EditCell(grid->Items()[0], 1);
  Save(*form, L"grid-styled");
}

TEST_CASE("grid family: tree and flyers") {
  const auto form = SceneForm(L"Baum und Infofenster", {560, 220}, [](TForm& form) {
    auto& tree = CreateChild<TTree>(form, form);
    tree.SetBounds(10, 10, 160, 200);
    AddParts(tree);
    tree.SetFocusedItem(&tree.Items()[1]);

    auto& plain = CreateChild<TFlyer>(form, form);
    plain.SetLeft(180);
    plain.SetTop(10);
    plain.MaxTextWidth = 200;
    auto& html = CreateChild<TFlyer>(form, form);
    html.SetLeft(180);
    html.SetTop(130);
    html.HTMLMode = true;
    constexpr std::wstring_view kRows[][2] = {{L"Nummer", L"4711"},
                                              {L"Benennung", L"Stirnradgetriebe, zweistufig, mit Fuß und Ölschauglas"},
                                              {L"Maße & Gewicht", L"12 kg"}};
    for (int row = 0; row < std::ssize(kRows); ++row) {
      for (const int column : {0, 1}) plain.SetCell(column, row, kRows[row][column]);
      html.SetCell(0, row, Concat({L"<html>", kRows[row][0], L"</html>"}));
      // The first 16 characters of the long name are exactly "Stirnradgetriebe"; shorter texts
      // such as "4711" are taken whole.
      html.SetCell(1, row, Concat({L"<html><b>", kRows[row][1].substr(0, 16), L"</b></html>"}));
    }
    plain.ShowFlyer(true);
    html.ShowFlyer(true);
  });
  Save(*form, L"grid-tree-and-flyers");
}

}  // namespace
}  // namespace bv::gallery
