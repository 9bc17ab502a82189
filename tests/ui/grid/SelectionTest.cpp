#include "tests/support/Grids.h"
#include "ui/controls/BVElTreeInplaceTypes.h"
#include "ui/controls/BVStringGrid.h"

namespace bv::test {
namespace {

struct Shown : ShownGrid<TBVStringGrid> {
  Shown() {
    Grid.OnMouseDown = [this](TComponent&, const MouseEvent&) { ++Presses; };
    Grid.OnAfterSelectionChange = [this](TComponent&) { ++Changes; };
  }

  struct Step {
    int Row;
    TShiftState Shift;
    const wchar_t* State;
    MouseButton Button = MouseButton::Left;
  };

  void Play(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      ClickAt(Grid.View(), At(step.Row), step.Button, step.Shift);
      CHECK(State() == step.State);
    }
  }

  int Presses = 0;
  int Changes = 0;
};

constexpr int kBelowTheRows = 9;
constexpr MouseButton kRight = MouseButton::Right;

}  // namespace

TEST_CASE_FIXTURE(Shown, "clicks select alone, with Ctrl one more or one less, with Shift from the anchor") {
  CHECK(Grid.FocusedRowIndex() == -1);
  Play({{1, {}, L"1:1"},
        {3, kCtrl, L"1 3:3"},
        {5, kCtrl, L"1 3 5:5"},
        {3, kCtrl, L"1 5:3"},
        {4, kShift, L"1 2 3 4:4"},
        {2, kShift, L"1 2:2"},
        {0, kShift, L"0 1:0"},
        {kBelowTheRows, {}, L"0 1:0"},
        {6, {}, L"6:6"},
        {6, kCtrl, L"6:6"}});
  CHECK(Presses == 10);
  CHECK(Grid.FocusedRowIndex() == 6);
  Grid.AlwaysKeepFocus = Grid.AlwaysKeepSelection = false;
  Play({{kBelowTheRows, {}, L":"}});
}

TEST_CASE_FIXTURE(Shown, "simple selection toggles, and single selection ignores Ctrl and Shift") {
  Grid.SelectionMode = smSimple;
  Play({{1, {}, L"1:1"}, {3, {}, L"1 3:3"}, {1, {}, L"3:1"}, {5, {}, L"3 5:5", kRight}});
  Grid.SetMultiSelect(false);
  Play({{2, kCtrl, L"2:2"}, {4, kShift, L"4:4"}, {4, {}, L"4:4"}});
  Grid.AlwaysKeepSelection = false;
  Play({{4, {}, L":4"}});
}

TEST_CASE_FIXTURE(Shown, "the right button selects, but leaves a selection of several rows") {
  Play({{1, {}, L"1:1", kRight},
        {3, kShift, L"1 2 3:3", kRight},
        {2, {}, L"1 2 3:2", kRight},
        {6, {}, L"1 2 3:2", kRight},
        {5, {}, L"5:5"}});
  Grid.RightClickSelect = false;
  Play({{0, {}, L"5:5", kRight}});
}

TEST_CASE_FIXTURE(Shown, "a press on a selected row keeps the others until its release") {
  Play({{1, {}, L"1:1"}, {3, kShift, L"1 2 3:3"}});
  Mouse(MOUSEEVENTF_LEFTDOWN, At(2));
  CHECK(State() == L"1 2 3:2");
  CHECK(Changes == 2);
  SUBCASE("which then selects it alone") {
    Mouse(MOUSEEVENTF_LEFTUP, At(2));
    CHECK(State() == L"2:2");
    CHECK(Changes == 3);
  }
  SUBCASE("and for good when the row has gone meanwhile") {
    Grid.Items().Delete(Row(2));
    Mouse(MOUSEEVENTF_LEFTUP, At(2));
    CHECK(State() == L"1 2:");
  }
}

TEST_CASE_FIXTURE(Shown, "refused presses") {
  Click(1);
  Row(2).SetEnabled(false);
  Play({{2, {}, L"1:1"}});
  CHECK(Presses == 2);
  ClickAt(Grid.View(), {350, At(4).y});
  CHECK(State() == L"1:1");

  Presses = Changes = 0;
  Grid.Header().Section(0).ClickSelect = false;
  ClickAt(Grid.View(), At(4, 0));
  CHECK(State() == L"1:1");
  Grid.OnChanging = [](TComponent&, TTreeItem& row, bool& allow) { allow = row.Index() != 5; };
  Click(5);
  CHECK(Grid.FocusedRowIndex() == 1);
  CHECK(Presses + Changes == 0);

  Grid.IgnoreEnabled = true;
  Play({{2, {}, L"2:2"}});
}

TEST_CASE_FIXTURE(Shown, "a click on a check box toggles it, is reported once and selects nothing") {
  Row(0).SetShowCheckBox(true);
  ClickAt(Grid.View(), {8, 10});
  CHECK(Row(0).Checked());
  CHECK(Presses == 1);
  CHECK(State() == L":");
}

TEST_CASE_FIXTURE(Shown, "an expand button selects for the right button, and reports the focus that it moves") {
  constexpr POINT kButton{8, 10};
  Grid.Items().Add(&Row(0));
  ClickAt(Grid.View(), kButton, kRight);
  CHECK_FALSE(Row(0).Expanded());
  ClickAt(Grid.View(), kButton);
  Play({{1, kCtrl, L"0 1:1"}, {1, kCtrl, L"0:1"}});

  Presses = Changes = 0;
  Grid.MoveFocusOnCollapse = true;
  ClickAt(Grid.View(), kButton);
  CHECK(State() == L"0:0");
  CHECK(Changes == 1);
  CHECK(Presses == 1);
}

TEST_CASE_FIXTURE(Shown, "after any key the focused row is selected, unless Ctrl has just unselected a row") {
  Play({{1, {}, L"1:1"}, {3, kCtrl, L"1 3:3"}});
  const std::tuple<WORD, TShiftState, const wchar_t*> steps[] = {{VK_DOWN, {}, L"4:4"},
                                                                 {VK_DOWN, kShift, L"4 5:5"},
                                                                 {VK_END, kCtrl, L"4 5 7:7"},
                                                                 {VK_TAB, {}, L"7:7"},
                                                                 {VK_HOME, {}, L"0:0"}};
  for (const auto& [key, shift, state] : steps) {
    PressKey(key, shift);
    CHECK(State() == state);
  }
  Play({{2, kShift, L"0 1 2:2"}, {1, kCtrl, L"0 2:1"}});
  PressKey('Q');
  CHECK(State() == L"0 2:1");
  PressKey(VK_DOWN);
  CHECK(State() == L":2");
}

TEST_CASE_FIXTURE(Shown, "rows are dragged with the left button only") {
  Grid.DragAllowed = true;
  std::wstring drops;
  Grid.OnDragDrop = [&](TComponent&, TTreeItem& row, TTreeItem& target) { drops += row.Text() + L">" + target.Text(); };
  Play({{1, {}, L"1:1"}, {2, kShift, L"1 2:2"}});
  Mouse(MOUSEEVENTF_RIGHTDOWN, At(1));
  Mouse(MOUSEEVENTF_RIGHTUP, At(4));
  CHECK(drops == L"");
  Mouse(MOUSEEVENTF_LEFTDOWN, At(1));
  Mouse(MOUSEEVENTF_LEFTUP, At(5));
  CHECK(drops == L"0/1>0/5");
  CHECK(State() == L"1 2:1");
}

TEST_CASE_FIXTURE(Shown, "the comparison of rows can be replaced") {
  Grid.OnCompareRows = [](const TTreeItem& a, const TTreeItem& b, int column) {
    return a.Text(column).back() % 2 - b.Text(column).back() % 2;
  };
  Grid.Sort({2});
  CHECK(Grid.Cell(0, 3) + Grid.Cell(0, 4) == L"0/60/1");
  Grid.OnCompareRows = nullptr;
  Grid.Sort({2});
  CHECK(Grid.Cell(0, 3) == L"0/3");
}

TEST_CASE_FIXTURE(Shown, "mouse moves over the header are reported with the header as sender") {
  bool reported = false;
  Grid.OnHeaderMouseMove = [&](TComponent& sender, const MouseEvent& event) {
    CHECK(sender.ClassName() == "TBVStringGridHeader");
    reported |= event.At == POINT{130, 7};
  };
  CHECK(PumpUntil([&] {
    MoveMouse(Grid.Header(), {130, 7});
    return reported;
  }));
}

TEST_CASE_FIXTURE(Shown, "a chosen in-place editor is notified from the message loop") {
  struct Editor : TBVTreeInplaceEditor {
    void InplaceEditorNotify() override { Seen += Text(); }
    std::wstring Seen;
  };
  auto& editor = Create<Editor>(*Form);
  Grid.Header().Section(2).Editor = &editor;
  Grid.View().EditCell(Row(1), 2);
  CHECK(editor.Seen == L"");
  Pump();
  Grid.View().EditCell(Row(1), 0);
  Pump();
  CHECK(editor.Seen == L"2/1");
}

}  // namespace bv::test
