/*
 * Drives a visible grid with keys, clicks and scroll messages and checks focus, selection,
 * scrolling, painting and editing. The numbers rest on a grid of eight rows, 20 pixels high, and
 * three columns, 100 wide, under a header of 24. Cell texts read column/row, and State() gives the
 * selected rows, a colon and the focused row. Input from the mouse and keyboard helpers mixes with
 * messages sent straight to a window where timing must not matter.
 */
#include <set>

#include "platform/widgets/Edit.h"
#include "platform/widgets/grid/TreeInplaceEditor.h"
#include "platform/windowing/Application.h"
#include "tests/support/Grids.h"

namespace bv::test {
namespace {

struct Shown : ShownGrid<TTreeStringGrid> {
  // Row 1 gets the two children 2 and 3, and is collapsed.
  TTreeItem& Nest() {
    // The children take the indexes 2 and 3, so the former row 2 becomes row 4 even while they are
    // hidden.
    for (const auto* text : {L"a", L"b"}) Grid.Items().Add(&Row(1), {text});
    return Row(1);
  }

  static void Scroll(TScrollBar& bar, UINT message, int code) {
    // A scroll bar control reports to its parent and names itself in the last parameter, so the
    // message is sent in that form.
    SendMessageW(bar.Parent()->Handle(), message, code, reinterpret_cast<LPARAM>(bar.Handle()));
  }

  void DoubleClick(POINT at) {
    ClickAt(Grid.View(), at);
    // Sent directly, so that the result does not hang on the double-click time of the system. The
    // release ends the press that the message begins.
    SendMessageW(Grid.View().Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(Grid.View().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }
};

}  // namespace

TEST_CASE_FIXTURE(Shown, "keys move the focus past disabled rows, keep it in view and tell screen readers") {
  Grid.SetRowCount(100);
  // One disabled row lies on the way down and one at the very end, where End has to stop short of
  // it.
  for (const int row : {1, 99}) Row(row).SetEnabled(false);
  const struct {
    WORD Key;
    const wchar_t* State;
    int Top;
  } steps[] = {{VK_DOWN, L"0:0", 0},   {VK_UP, L"0:0", 0},      {VK_DOWN, L"2:2", 0},     {VK_NEXT, L"11:11", 2},
               {VK_END, L"98:98", 89}, {VK_DOWN, L"98:98", 89}, {VK_PRIOR, L"89:89", 89}, {VK_HOME, L"0:0", 0}};
  for (const auto& step : steps) {
    PressKey(step.Key);
    CHECK(State() == step.State);
    CHECK(Grid.TopIndex() == step.Top);
  }
  // The focused window carries the texts of the focused row as its own text, where a screen reader
  // finds them.
  CHECK(WindowText(GetFocus()) == L"0/0, 1/0, 2/0");
}

TEST_CASE_FIXTURE(Shown, "Shift stretches the selection to either side of the anchor, Ctrl moves without it") {
  Grid.SetMultiSelect(true);
  // The click sets the anchor at row 2. Shift+Home therefore drops row 3 and selects 0 to 2.
  // Ctrl+End moves just the focus to 7, and Ctrl+Space then adds that row.
  Click(2);
  const std::tuple<WORD, TShiftState, const wchar_t*> steps[] = {
      {VK_DOWN, kShift, L"2 3:3"},       {VK_DOWN, kShift, L"2 3 4:4"}, {VK_UP, kShift, L"2 3:3"},
      {VK_HOME, kShift, L"0 1 2:0"},     {VK_END, kCtrl, L"0 1 2:7"},   {VK_SPACE, kCtrl, L"0 1 2 7:7"},
      {'A', kCtrl, L"0 1 2 3 4 5 6 7:7"}};
  for (const auto& [key, shift, state] : steps) {
    PressKey(key, shift);
    CHECK(State() == state);
  }
}

TEST_CASE_FIXTURE(Shown, "Tab leaves the grid, and Shift+Tab comes back and goes on") {
  auto& after = CreateChild<TEdit>(*Form, *Form);
  PressKey(VK_TAB);
  CHECK(after.Focused());
  PressKey(VK_TAB, kShift);
  CHECK(Grid.View().Focused());
  // The grid and the edit are the only stops, so going back from the grid wraps round to the edit.
  // Focus must not get caught inside the grid.
  PressKey(VK_TAB, kShift);
  CHECK(after.Focused());
}

TEST_CASE_FIXTURE(Shown, "rows expand and collapse by button, double click and keys") {
  TTreeItem& parent = Nest();
  const POINT button{8, 30};
  ClickAt(Grid.View(), button);
  CHECK(parent.Expanded());
  // The button expands the row without selecting or focusing it.
  CHECK(State() == L":");
  // The point lies 50 pixels below the header, in the third visible line. Expanded, that line is
  // the first child, row 2; collapsed, it is row 4.
  CHECK(Grid.CellAt({150, 24 + 50}) == GridCell{1, 2});

  Click(3);
  std::wstring events;
  Grid.OnAfterSelectionChange = [&](TComponent&) { events += L"selection "; };
  Grid.OnItemFocused = [&](TComponent&) { events += L"focus "; };
  Grid.MoveFocusOnCollapse = true;
  ClickAt(Grid.View(), button);
  // The focused child disappears, so focus and selection move up to the parent, with one event
  // each and the selection first.
  CHECK(State() == L"1:1");
  CHECK(events == L"selection focus ");
  CHECK(Grid.CellAt({150, 24 + 50}) == GridCell{1, 4});

  DoubleClick(At(1, 0));
  CHECK(parent.Expanded());
  PressKey(VK_DOWN);
  // Left on a child without children of its own goes to the parent. On the expanded parent it
  // collapses.
  PressKey(VK_LEFT);
  CHECK(State() == L"1:1");
  PressKey(VK_LEFT);
  CHECK_FALSE(parent.Expanded());
  PressKey(VK_RIGHT);
  CHECK(parent.Expanded());
}

TEST_CASE_FIXTURE(Shown, "a check box toggles when it is released where it was pressed, or by Space") {
  int checks = 0;
  Grid.OnItemChecked = [&](TComponent&, TTreeItem&) { ++checks; };
  Row(0).SetShowCheckBox(true);
  // The press hits the box, the release lies beside it in the same row, and nothing toggles.
  Mouse(MOUSEEVENTF_LEFTDOWN, {8, 10});
  Mouse(MOUSEEVENTF_LEFTUP, At(0));
  CHECK_FALSE(Row(0).Checked());
  ClickAt(Grid.View(), {8, 10});
  CHECK(Row(0).Checked());
  CHECK(State() == L":");
  Click(0);
  PressKey(VK_SPACE);
  CHECK_FALSE(Row(0).Checked());
  Row(0).SetEnabled(false);
  ClickAt(Grid.View(), {8, 10});
  // One change by click and one by Space. The click on the disabled row adds none.
  CHECK(checks == 2);
}

TEST_CASE_FIXTURE(Shown, "scroll bars come when they are needed, and they and the wheel scroll") {
  TScrollBar& vertical = Grid.VertScrollBar();
  TScrollBar& horizontal = Grid.HorzScrollBar();
  Grid.SetRowCount(10);
  CHECK_FALSE((vertical.Visible() || horizontal.Visible()));
  // The columns now take 500 pixels. The horizontal bar covers part of the height, ten rows no
  // longer fit, and so the vertical bar comes as well.
  Grid.Header().Section(2).SetWidth(300);
  CHECK((vertical.Visible() && horizontal.Visible()));

  Scroll(horizontal, WM_HSCROLL, SB_RIGHT);
  CHECK(Grid.LeftOffset() == 500 - Grid.View().Width());
  CHECK(Grid.Header().Left() == -Grid.LeftOffset());
  // At least 100 pixels are scrolled away, so the left edge of the view shows column 1.
  CHECK(Grid.CellAt({5, 30}) == GridCell{1, 0});

  Grid.Header().Section(2).SetVisible(false);
  // The remaining 200 pixels fit, and an offset kept from before would leave the view past its
  // content.
  CHECK(Grid.LeftOffset() == 0);
  Grid.SetRowCount(100);
  ClickAt(vertical, {8, vertical.Height() - 40});
  CHECK(Grid.TopIndex() >= 10);
  Scroll(vertical, WM_VSCROLL, SB_BOTTOM);
  // The last ten of 100 rows fill the view, which means that the horizontal bar has gone too.
  CHECK(Grid.TopIndex() == 90);

  Grid.SetScrollBars({});
  CHECK(Grid.View().Width() == 400);
  SendMessageW(Grid.View().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  // One notch upwards moves three rows.
  CHECK(Grid.TopIndex() == 87);
}

TEST_CASE_FIXTURE(Shown, "the thumb keeps its minimum size, and dragging it reaches the last of 100,000 rows") {
  Grid.SetRowCount(100'000);
  TScrollBar& bar = Grid.VertScrollBar();
  bar.SetMinThumbSize(60);
  SCROLLBARINFO info{.cbSize = sizeof info};
  REQUIRE(GetScrollBarInfo(bar.Handle(), OBJID_CLIENT, &info));
  // In proportion, ten rows out of 100,000 would leave hardly a pixel. The tolerance allows about
  // three pixels of rounding.
  CHECK(info.xyThumbBottom - info.xyThumbTop == doctest::Approx(60).epsilon(0.05));

  // The bar runs a message loop of its own until the release.
  MouseEventAt(bar.ClientToScreen({8, info.xyThumbTop + 5}), MOUSEEVENTF_LEFTDOWN);
  MouseEventAt(bar.ClientToScreen({8, bar.Height() - 1}), MOUSEEVENTF_LEFTUP);
  Pump();
  // 99,990 does not fit the 16 bits of position that a WM_VSCROLL message carries, so the place
  // has to come from elsewhere.
  CHECK(Grid.TopIndex() == 99'990);
}

TEST_CASE_FIXTURE(Shown, "of 100,000 virtual rows only those near the view are asked for") {
  std::set<int> asked;
  // Notes each row whose text is wanted and returns its index as the text. A row asked for again
  // is counted once.
  Grid.SetVirtualText([&](const TTreeItem& row, int) { return IntToStr(*asked.insert(row.Index()).first); });
  Grid.Header().Section(0).SetAutoSize(true);
  const int narrow = Grid.Header().Section(0).Width();
  Grid.SetRowCount(100'000);
  for (const WORD key : {VK_END, VK_PRIOR, VK_PRIOR}) PressKey(key);
  // Inserting a row high above the view must not make the grid ask for all the rows that move
  // down.
  Grid.Items().Add(&Row(500));
  Grid.Update();
  CHECK(asked.size() < 50);
  // Checked after the count, since this call asks for one more row.
  CHECK(Grid.Cell(2, 77'777) == L"77777");
  // The automatic width follows the rows that were seen: five digits at the end, where there was
  // one before.
  CHECK(Grid.Header().Section(0).Width() > narrow + 16);
}

TEST_CASE_FIXTURE(Shown, "the header sorts by a click and resizes by a drag") {
  Grid.SortOnHeaderClick = true;
  // With column 0 hidden, column 1 starts at the left edge and takes the clicks at x = 50.
  Grid.Header().Section(0).SetVisible(false);
  for (const auto* first : {L"1/0", L"1/7"}) {
    ClickAt(Grid.Header(), {50, 10});
    CHECK(Grid.Cell(1, 0) == first);
  }
  CHECK(Grid.Header().SortMark() == SortOrder{1, true});

  // A negative height lies in the header, seen from the view. The press at 99 grips the edge at
  // 100, and 40 pixels to the right make the column 140 wide.
  Mouse(MOUSEEVENTF_LEFTDOWN, {99, -10});
  Mouse(MOUSEEVENTF_LEFTUP, {139, -10});
  CHECK(Grid.Header().Section(1).Width() == 140);
  CHECK(Grid.CellAt({130, 30}) == GridCell{1, 0});
}

TEST_CASE_FIXTURE(Shown, "selection, tracking, pictures and owner-drawn cells are painted where they belong") {
  Grid.SetOnPicture(RedSquare);
  Row(5).SetIsHtml(true);
  Grid.SetCell(1, 5, L"<img src=\"x\">");
  Grid.Header().Section(2).SetOwnerDraw(true);
  Grid.OnItemDraw = [](TComponent&, TTreeItem& row, TCanvas& canvas, const RECT&, int) {
    // Fills far more than the cell. The counts below expect exactly 100 * 20 lime pixels, so the
    // grid must clip the handler to its cell.
    if (row.Index() == 3) canvas.Fill({0, 0, 1000, 1000}, clLime);
  };
  Grid.Font().SetName(L"Courier");
  Grid.ChangeLooks().Tracking = true;
  Grid.ChangeLooks().TrackColor = clFuchsia;
  Click(1);

  // With no message dispatched in between, so that no late report of the real mouse moves the tracking.
  const RECT all = Grid.View().ClientRect();
  TBitmap picture(RectSize(all));
  SendMessageW(Grid.View().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(At(2).x, At(2).y));
  // The temporary canvas lives until SendMessageW has returned, so its device context is valid
  // throughout the painting.
  SendMessageW(Grid.View().Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(BitmapCanvas(picture).Handle()), 0);
  CHECK(picture.Pixel({90, 30}) == RgbColor(ColorToRGB(clHighlight)));
  // Equal counts mean that no highlight lies outside row 1.
  CHECK(CountPixels(picture, all, clHighlight) == CountPixels(picture, {0, 20, 300, 40}, clHighlight));
  CHECK(CountPixels(picture, {0, 40, 200, 60}, clFuchsia) > 0);
  CHECK(CountPixels(picture, {0, 0, 200, 20}, clFuchsia) == 0);
  CHECK(CountPixels(picture, {200, 60, 300, 80}, clLime) == 100 * 20);
  CHECK(CountPixels(picture, all, clLime) == 100 * 20);
  // Row 5 starts at 100 and has grown for the picture, which must appear whole, 30 by 30.
  CHECK(CountPixels(picture, {100, 100, 200, 140}, clRed) == 30 * 30);
}

TEST_CASE_FIXTURE(Shown, "the in-place editor stores on Enter and on leaving, not on Esc, and stays when refused") {
  Grid.OnEdited = [](TComponent&, TTreeItem&, int, const std::wstring& text, bool& accept) { accept = text != L"x"; };
  const auto type = [](std::initializer_list<WORD> keys) {
    for (const WORD key : keys) PressKey(key);
  };
  Click(1);
  // F2 selects the old text, so the typed letter replaces it.
  type({VK_F2, 'A', VK_RETURN});
  CHECK(Grid.Cell(1, 1) == L"a");
  CHECK(Grid.View().Focused());
  type({VK_F2, 'B', VK_ESCAPE});
  CHECK(Grid.Cell(1, 1) == L"a");

  DoubleClick(At(2, 2));
  // The handler refuses "x". Neither Enter nor the click on row 5 may close the editor or move the
  // focus.
  type({'X', VK_RETURN});
  Click(5);
  CHECK(Grid.View().InplaceEditor());
  CHECK(Grid.FocusedItem() == &Row(2));
  // The click puts the caret into the refused text, so the next letter is added to it and "xy" is
  // accepted.
  ClickAt(Grid.View(), At(2, 2));
  type({'Y'});
  Click(5);
  CHECK(Grid.Cell(2, 2) == L"xy");
  CHECK(State() == L"5:5");

  type({VK_F2, 'C'});
  // Moving the focus to another control counts as leaving the cell and stores the text.
  CreateChild<TEdit>(*Form, *Form).SetFocus();
  Pump();
  CHECK(Grid.Cell(1, 5) == L"c");

  Grid.View().EditCell(Row(6), 0);
  // Deleting the row under the editor has to close it, as there is no row left to store into.
  Grid.Items().Delete(Row(6));
  CHECK_FALSE(Grid.View().InplaceEditor());
}

TEST_CASE_FIXTURE(Shown, "a hidden column is never the one that is edited") {
  Grid.Header().Section(0).SetVisible(false);
  // The key codes are int constants, and a list in a loop needs one type, so the letter is made an
  // int as well.
  for (const WORD key : {VK_DOWN, VK_F2, int{'A'}, VK_RETURN}) PressKey(key);
  CHECK(Grid.Cell(0, 0) == L"0/0");
  CHECK(Grid.Cell(1, 0) == L"a");
}

TEST_CASE_FIXTURE(Shown, "a press is dropped when the edit that it ends takes its column away") {
  // Storing the edit removes columns 1 and 2 while the click that caused it is still being
  // handled.
  Grid.OnEdited = [&](auto&&...) { Grid.SetColCount(1); };
  Click(1);
  for (const WORD key : {VK_F2, int{'A'}}) PressKey(key);
  const ScopedValue no_error(Application().OnException, [](auto&&...) { FAIL_CHECK("an error was reported"); });
  Click(5);
  // The pressed cell no longer exists, so the click has no effect and row 1 keeps focus and
  // selection.
  CHECK(State() == L"1:1");
}

}  // namespace bv::test
