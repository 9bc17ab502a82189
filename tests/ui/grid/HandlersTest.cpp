#include <algorithm>

#include "tests/support/Grids.h"
#include "ui/controls/BVStringGrid.h"

namespace bv::test {
namespace {

using Step = std::function<void()>;

template <auto Event>
void Handle(TTree& tree, const Step& step) {
  tree.*Event = [step](auto&&...) { step(); };
}

// Fires each of the grid's events, and stops when the grid is gone.
template <class Shown>
void UseEverything(Shown& shown, bool mouse_first) {
  const Watch<TTree> grid(&shown.Grid);
  grid->DragAllowed = grid->MoveFocusOnCollapse = true;
  shown.Row(0).SetShowCheckBox(true);
  grid->Items().Add(&shown.Row(6));
  shown.Row(6).SetExpanded(true);

  const auto type = [](std::initializer_list<WORD> keys) {
    for (const WORD key : keys) PressKey(key);
  };
  std::vector<Step> steps = {
      [&] {
        type({VK_HOME, VK_SPACE, VK_F2, 'A', VK_RETURN, VK_F2, 'B'});
      },
      [&] { shown.Click(7); },
      [&] {
        ClickAt(grid->View(), {8, 130});
      },
      [&] {
        ClickAt(grid->View(), {24, 10});
      },
      [&] { shown.Mouse(MOUSEEVENTF_LEFTDOWN, shown.At(2)); },
      [&] { shown.Mouse(MOUSEEVENTF_LEFTUP, shown.At(4)); },
  };
  if (mouse_first) std::ranges::rotate(steps, steps.begin() + 1);
  for (const Step& step : steps) {
    if (grid) step();
  }
  MouseEventAt({}, MOUSEEVENTF_LEFTUP);
}

}  // namespace

TEST_CASE_TEMPLATE("a handler may delete its row or free the grid", GridClass, TTreeStringGrid, TBVStringGrid) {
  for (const auto handle :
       {Handle<&TTree::OnChanging>, Handle<&TTree::OnItemFocused>, Handle<&TTree::OnAfterSelectionChange>,
        Handle<&TTree::OnEdited>, Handle<&TTree::OnItemChecked>, Handle<&TTree::OnCanDrag>, Handle<&TTree::OnDragDrop>,
        Handle<&TTree::OnMouseDown>, Handle<&TTree::OnKeyDown>}) {
    for (const bool free : {false, true}) {
      for (const bool mouse_first : {false, true}) {
        ShownGrid<GridClass> shown;
        bool ran = false;
        handle(shown.Grid, [&] {
          ran = true;
          free ? shown.Grid.Free() : shown.Grid.Items().Clear();
        });
        UseEverything(shown, mouse_first);
        CHECK(ran);
      }
    }
  }
}

}  // namespace bv::test
