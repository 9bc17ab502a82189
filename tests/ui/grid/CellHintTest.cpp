#include "foundation/2DStringArray.h"
#include "platform/core/Exception.h"
#include "tests/support/Grids.h"
#include "tests/support/Leaks.h"
#include "ui/controls/BVFlyer.h"
#include "ui/controls/BVStringGrid.h"
#include "ui/theming/BVHooking.h"

namespace bv::test {
namespace {

// A late report from the display may take the real mouse back at any moment, so the grid is told of this one.
constinit POINT mouse_position{};

BOOL WINAPI GetMousePosition(POINT* position) {
  *position = mouse_position;
  return TRUE;
}

// The hint reads "row column picture".
struct Hinted : ShownGrid<TBVStringGrid> {
  Hinted() {
    decltype(&GetCursorPos) real = nullptr;
    HookImport("user32.dll", "GetCursorPos", &GetMousePosition, real);
    REQUIRE((real != nullptr));
    StartStringGrid();
    Grid.ShowCellHints = true;
    Grid.OnGetCellHint = [this](T2DStringArray& table, int row, int column, int picture, POINT, bool& show) {
      ++Questions;
      table.AddRow({L"Zelle", Concat({IntToStr(row), L" ", IntToStr(column), L" ", IntToStr(picture)})});
      if (row == 7) throw Exception(L"kaputt");
      if (row != 6) show = true;
    };
  }

  ~Hinted() {
    EndHooking();
    StartHooking();
  }

  // Where it is never under the mouse.
  void PlaceHintAside() {
    Grid.OnGetHintLeft = [](int, int, int) { return 420; };
    Grid.OnGetHintTop = [](int row, int, int) { return 100 + row; };
  }

  std::wstring HintText() const { return Flyer.Visible() ? Flyer.GetFlyerCell(1, 0) : L"hidden"; }

  std::wstring MoveTo(POINT at) {
    mouse_position = Grid.View().ClientToScreen(at);
    SendMessageW(Grid.View().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    return HintText();
  }

  std::wstring RestAt(POINT at) {
    MoveTo(at);
    Grid.HintTimerTick();
    Grid.SetHintTimer(false);
    return HintText();
  }

  TBVStringGridHint& Flyer = Grid.HintFlyer();
  int Questions = 0;
};

}  // namespace

TEST_CASE_FIXTURE(Hinted, "the timer shows the hint of the cell under the mouse, once it has been started") {
  CHECK(Grid.HintTimer().Interval() == 1000);
  CHECK(MoveTo(At(3, 2)) == L"hidden");
  CHECK_FALSE(Grid.HintTimer().Enabled());
  Grid.HintTimer().SetInterval(10);
  Grid.SetHintTimer(true);
  REQUIRE(PumpUntil([&] { return Flyer.Visible(); }));
  CHECK(HintText() == L"3 2 -1");
  CHECK(Grid.HintTimer().Enabled());
  CHECK(TopLeft(Flyer.Bounds()) == POINT{210, 60});
  CHECK(Flyer.ContainsControl(FindControlAt(Flyer.ClientToScreen({5, 5}))));
}

TEST_CASE_FIXTURE(Hinted, "no hint without the switch, rows or a visible grid") {
  SUBCASE("switch") { Grid.ShowCellHints = false; }
  SUBCASE("rows") { Grid.SetRowCount(0); }
  SUBCASE("visible") { Grid.SetVisible(false); }
  Grid.SetHintTimer(true);
  CHECK_FALSE(Grid.HintTimer().Enabled());
  CHECK(RestAt(At(1)) == L"hidden");
  CHECK(Questions == 0);
}

TEST_CASE_FIXTURE(Hinted, "a visible hint follows the mouse, and goes when it is declined, fails or has no cell") {
  PlaceHintAside();
  CHECK(RestAt(At(1)) == L"1 1 -1");
  CHECK(MoveTo({110, 25}) == L"1 1 -1");
  CHECK(Questions == 1);
  CHECK(MoveTo(At(2, 0)) == L"2 0 -1");
  CHECK(TopLeft(Flyer.Bounds()) == POINT{420, 102});
  CHECK(MoveTo(At(9)) == L"2 0 -1");
  CHECK(RestAt(At(9)) == L"hidden");

  Flyer.SetTop(5);
  CHECK(RestAt(At(2, 0)) == L"2 0 -1");
  CHECK(Flyer.Top() == 5);

  CHECK(MoveTo(At(6)) == L"hidden");
  CHECK(RestAt(At(5)) == L"5 1 -1");
  CHECK(MoveTo(At(7)) == L"hidden");
  CHECK(Flyer.Grid().RowCount() == 0);
}

TEST_CASE_FIXTURE(Hinted, "each picture of an HTML cell has a hint of its own") {
  constexpr std::wstring_view kCell = L"<img src=\"a\"><img src=\"b\">Text";
  PlaceHintAside();
  Grid.SetOnPicture(RedSquare);
  Row(1).SetIsHtml(true);
  Grid.SetCell(1, 1, kCell);
  SUBCASE("as it is") {}
  SUBCASE("in virtual mode") {
    Grid.SetVirtualText([&](const TTreeItem&, int column) { return std::wstring(column == 1 ? kCell : L""); });
  }
  SUBCASE("right-aligned and scrolled") {
    Grid.Header().Section(1).SetAlignment(taRightJustify);
    Grid.Header().Section(1).SetWidth(400);
    Grid.SetLeftOffset(150);
  }
  const TBitmap picture = CaptureClient(Grid.View());
  int left = 0;
  while (left < picture.Width() && picture.Pixel({left, 40}) != clRed) ++left;

  CHECK(RestAt({left + 2, 40}) == L"1 1 0");
  CHECK(MoveTo({left + 28, 30}) == L"1 1 0");
  CHECK(Questions == 1);
  CHECK(MoveTo({left + 32, 40}) == L"1 1 1");
  CHECK(MoveTo({left + 65, 40}) == L"1 1 -1");
  CHECK(Grid.HtmlPictureIndexAt(1, 1, {105, 0}).X == 5);
}

TEST_CASE_FIXTURE(Hinted, "the hint's place counts the rows in view and the visible columns before its cell") {
  CHECK(Grid.HintPosition(5, 2, 3) == POINT{215, 60});
  CHECK(Grid.HintPosition(5, 3, 8) == POINT{0, 0});
  Grid.Items().Add(&Row(2));
  Grid.SetRowCount(30);
  Grid.SetTopIndex(2);
  Grid.Header().Section(0).SetVisible(false);
  CHECK(Grid.HintPosition(0, 2, 5) == POINT{110, 40});
}

TEST_CASE_FIXTURE(Hinted, "the handlers of a hint may free the grid") {
  const Watch<TBVStringGrid> grid(&Grid);
  const auto free_grid = [&](auto&&...) {
    Grid.Free();
    return 0;
  };
  SUBCASE("content") { Grid.OnGetCellHint = free_grid; }
  SUBCASE("top") { Grid.OnGetHintTop = free_grid; }
  SUBCASE("left") { Grid.OnGetHintLeft = free_grid; }
  MoveTo(At(1));
  Grid.HintTimerTick();
  CHECK_FALSE(grid);
}

TEST_CASE("string grids and their hints leave nothing behind") {
  const auto form = CreateScoped<TForm>();
  ShowAndWait(*form);
  CheckNoLeaks([&] {
    const auto grid = CreateScoped<TBVStringGrid>();
    grid->SetParent(form.Get());
    grid->SetColCount(1);
    grid->SetRowCount(1);
    grid->ShowCellHints = true;
    grid->OnGetCellHint = [](T2DStringArray& table, int, int, int, POINT, bool& show) {
      table.AddRow({L"Teil", L"Welle"});
      show = true;
    };
    grid->SetHintTimer(true);
    grid->ShowCellHint(0, 0);
    REQUIRE(grid->HintFlyer().Visible());
    form->Update();
  });
}

}  // namespace bv::test
