#include "platform/widgets/grid/TreeInplaceEditor.h"
#include "platform/widgets/grid/TreeStringGrid.h"
#include "tests/plugin/frame/Fixtures.h"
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
  CHECK(tree.Looks().TrackColor == clMaroon);
  CHECK(tree.VertScrollBar().MinThumbSize() == 8);
  CHECK(tree.HorzScrollBar().MinThumbSize() == 30);
  CHECK(tree.DefaultRowHeight() == 18);
}

TEST_CASE("a form gives a tree string grid's heights above 10 the one that goes with its font") {
  const struct { int Row, Header, StyledRow, StyledHeader; } cases[] = {{10, 11, 10, 20}, {18, 0, 20, 0}};
  for (const auto& heights : cases) {
    const auto form = CreateScoped<TestForm>(nullptr, [&](TestForm& self) {
      auto& grid = CreateChild<TTreeStringGrid>(self, self);
      grid.Font().SetName(L"Tahoma");
      grid.Font().SetSize(8);  // lines of 13 pixels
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
