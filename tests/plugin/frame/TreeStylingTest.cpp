/*
 * Checks what a form does to the trees, grids and in-place editors it owns when it is created. The
 * function given to CreateScoped adds the controls with their own settings, and the form then
 * adjusts them, so the checks show which settings are replaced and which survive.
 */
#include "platform/widgets/grid/TreeInplaceEditor.h"
#include "platform/widgets/grid/TreeStringGrid.h"
#include "tests/plugin/frame/Fixtures.h"
#include "ui/controls/_4grids.h"
#include "ui/forms/_4forms.h"

namespace bv::test {

TEST_CASE("a form restyles its trees and in-place editors") {
  const auto form = CreateScoped<TestForm>(nullptr, [](TestForm& self) {
    Create<TTreeInplaceEditor>(self).Font().SetName(L"Courier New");
    auto& tree = CreateChild<TTree>(self, self);
    tree.Font().SetColor(clMaroon);
    tree.HorzScrollBar().SetMinThumbSize(30);
    tree.SetDefaultRowHeight(18);
  });
  CHECK(form->FirstOwned<TTreeInplaceEditor>()->Font().Name() == GetUIFontName());
  const TTree& tree = *form->FirstOwned<TTree>();
  // The tracking colour is taken from the tree's own font colour.
  CHECK(tree.Looks().TrackColor == clMaroon);
  // The untouched scroll bar gets 8, while the 30 set on the other one is kept.
  CHECK(tree.VertScrollBar().MinThumbSize() == 8);
  CHECK(tree.HorzScrollBar().MinThumbSize() == 30);
  CHECK(tree.DefaultRowHeight() == 18);
}

TEST_CASE("an in-place editor's font is scaled once, like that of the cells" * doctest::test_suite("144 dpi")) {
  for (const bool in_pixels : {false, true}) {
    const auto form = CreateScoped<TestForm>(nullptr, [&](TestForm& self) {
      TFont& font = Create<TTreeInplaceEditor>(self).Font();
      in_pixels ? font.SetHeight(-12) : font.SetSize(9);
    });
    // At 144 dpi both forms come to 18 pixels: 12 times 1.5, and 9 points times 144 / 72. Scaling
    // twice would give 27.
    CHECK(form->FirstOwned<TTreeInplaceEditor>()->Font().Height() == -18);
  }
}

TEST_CASE("a form gives a tree string grid's heights above 10 the one that goes with its font") {
  TFont font;
  font.SetSize(14);
  const int fitting = RowHeightForFont(font);
  // The limit of 10 is tested from both sides: 10 stays, 11 is replaced. A header of height 0
  // stays hidden.
  const struct { int Row, Header, StyledRow, StyledHeader; } cases[] = {{10, 11, 10, fitting}, {18, 0, fitting, 0}};
  for (const auto& heights : cases) {
    const auto form = CreateScoped<TestForm>(nullptr, [&](TestForm& self) {
      auto& grid = CreateChild<TTreeStringGrid>(self, self);
      grid.Font() = font;
      grid.SetDefaultRowHeight(heights.Row);
      grid.SetHeaderHeight(heights.Header);
    });
    const TTreeStringGrid& grid = *form->FirstOwned<TTreeStringGrid>();
    CHECK(grid.DefaultRowHeight() == heights.StyledRow);
    CHECK(grid.HeaderHeight() == heights.StyledHeader);
    CHECK(grid.VertScrollBar().MinThumbSize() == 8);
  }
}

}  // namespace bv::test
