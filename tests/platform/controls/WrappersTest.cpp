#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/widgets/FolderNameEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/StringGrid.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

// After Windows' main header.
#include <commctrl.h>

namespace bv::test {
namespace {

// Text has smooth edges, so its pixels are only nearly of its colour.
bool ShowsRed(TControl& control) {
  const TBitmap picture = CaptureClient(control);
  return std::ranges::any_of(picture.Pixels(), [](RGBQUAD p) { return p.rgbRed > p.rgbGreen + 120 && p.rgbBlue < 90; });
}

struct Pages {
  Pages() {
    for (const wchar_t* caption : {L"&Eins", L"&Zwei", L"&Drei"}) {
      auto& sheet = CreateChild<TTabSheet>(*form, pages);
      sheet.SetCaption(caption);
      edits.push_back(&CreateChild<TEdit>(*form, sheet));
    }
    pages.OnChange = [this](TComponent&) { ++changes; };
  }

  POINT MiddleOfTab(int index) {
    RECT tab{};
    TabCtrl_GetItemRect(pages.Handle(), index, &tab);
    return TopLeft(Centered({}, tab));
  }

  // The page whose edit is on the screen, if Windows' control agrees.
  int Shown() {
    const auto visible = [](TEdit* edit) { return IsWindowVisible(edit->Handle()) != FALSE; };
    const int index = std::ranges::find_if(edits, visible) - edits.begin();
    return std::ranges::count_if(edits, visible) == 1 && TabCtrl_GetCurSel(pages.Handle()) == index ? index : -1;
  }

  ScopedComponent<TForm> form = CreateScoped<TForm>();
  TPageControl& pages = CreateChild<TPageControl>(*form, *form);
  std::vector<TEdit*> edits;
  int changes = 0;
};

std::wstring PartText(TStatusBar& bar, int index) {
  wchar_t text[100] = {};
  SendMessageW(bar.Handle(), SB_GETTEXTW, index, reinterpret_cast<LPARAM>(text));
  return text;
}

std::wstring ListText(TStringGrid& grid, int column, int item) {
  wchar_t text[100] = {};
  ListView_GetItemText(grid.Handle(), item, column, text, std::size(text));
  return text;
}

}  // namespace

TEST_CASE_FIXTURE(Pages, "keys and clicks turn the pages, and the focus follows") {
  ShowAndWait(*form);
  CHECK(Shown() == 0);
  CHECK(pages.ActivePage()->Top() > MiddleOfTab(0).y);
  edits[0]->SetFocus();
  PressKey(VK_TAB, {ShiftKey::Ctrl, ShiftKey::Shift});
  CHECK(Shown() == 2);
  CHECK(edits[2]->Focused());
  PressKey(VK_TAB, {ShiftKey::Ctrl});
  CHECK(Shown() == 0);
  PressKey('Z', {ShiftKey::Alt});
  CHECK(Shown() == 1);
  ClickAt(pages, MiddleOfTab(2));
  CHECK(Shown() == 2);
  pages.SetFocus();
  PressKey(VK_LEFT);
  CHECK(Shown() == 1);
  CHECK(changes == 5);

  pages.ActivePage()->Free();
  edits.erase(edits.begin() + 1);
  CHECK(TabCtrl_GetItemCount(pages.Handle()) == 2);
  CHECK(Shown() == 1);
  CHECK_THROWS_AS(pages.SetActivePageIndex(2), EListError);
}

TEST_CASE_FIXTURE(Pages, "Ctrl+Tab belongs to the page control that has the focus") {
  auto& inner = CreateChild<TPageControl>(*form, *pages.ActivePage());
  for (int count = 0; count < 2; ++count) CreateChild<TTabSheet>(*form, inner);
  auto& edit = CreateChild<TEdit>(*form, *inner.ActivePage());
  ShowAndWait(*form);
  edit.SetFocus();
  PressKey(VK_TAB, {ShiftKey::Ctrl});
  CHECK(inner.ActivePageIndex() == 1);
  CHECK(pages.ActivePageIndex() == 0);
}

TEST_CASE_FIXTURE(Pages, "the tab under the mouse has the hot-track font") {
  pages.Font().SetSize(14);
  CHECK(pages.HotTrackFont().Size() == 14);
  pages.HotTrackFont().SetColor(clRed);
  ShowAndWait(*form);
  MoveMouse(pages, MiddleOfTab(1));
  CHECK(PumpUntil([&] { return ShowsRed(pages); }));
  MoveMouse(*edits[0], {5, 5});
  CHECK(PumpUntil([&] { return !ShowsRed(pages); }));
}

TEST_CASE("a status bar shows plain text, mark-up and a control") {
  const auto form = CreateScoped<TForm>();
  auto& bar = CreateChild<TStatusBar>(*form, *form);
  auto& edit = Create<TEdit>(*form);
  TStatusPanel& text = bar.AddPanel(100);
  bar.AddPanel(10).SetControl(&edit);
  text.SetText(L"<font color=#FF0000 size=4><b>Rot</b></font>");
  ShowAndWait(*form);
  CHECK(bar.Bottom() == form->ClientHeight());
  CHECK(PartText(bar, 0) == text.Text());
  CHECK(!ShowsRed(bar));
  text.SetIsHtml(true);
  CHECK(ShowsRed(bar));
  CHECK(PartText(bar, 0) == L"Rot");
  CHECK(SendMessageW(bar.Handle(), SB_GETTEXTLENGTHW, 0, 0) == 3);

  // Windows leaves the kind of control undefined when a status bar asks for a panel.
  TBitmap picture({100, 20});
  const BitmapCanvas canvas(picture);
  const DRAWITEMSTRUCT request{
      .CtlType = ODT_MENU, .hwndItem = bar.Handle(), .hDC = canvas.Handle(), .rcItem = {0, 0, 100, 20}};
  SendMessageW(form->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&request));
  CHECK(std::ranges::any_of(picture.Pixels(), &RGBQUAD::rgbRed));

  form->SetClientWidth(500);
  CHECK(edit.Left() >= 100);
  CHECK(edit.Right() > 470);
  edit.Free();
  CHECK(bar.Panel(1).Control() == nullptr);
  CHECK_THROWS_AS(bar.Panel(2), EListError);
}

TEST_CASE("a folder edit does not paint over its button") {
  const auto form = CreateScoped<TForm>();
  auto& edit = CreateChild<TFolderNameEdit>(*form, *form);
  ShowAndWait(*form);
  TControl& button = *edit.Children().front();
  const auto inked_pixels = [&] {
    const TBitmap picture = CaptureClient(button);
    return std::ranges::count_if(picture.Pixels(), [](RGBQUAD pixel) { return pixel.rgbGreen < 200; });
  };
  button.Repaint();
  const auto when_whole = inked_pixels();
  CHECK(when_whole > 0);

  edit.SetText(std::wstring(100, L'W'));
  CHECK(inked_pixels() == when_whole);
  RedrawWindow(edit.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
  CHECK(inked_pixels() == when_whole);
}

TEST_CASE("a string grid's fixed rows are its header") {
  const auto form = CreateScoped<TForm>();
  auto& grid = CreateChild<TStringGrid>(*form, *form);
  grid.SetCell(1, 0, "Gr\xF6\xDF\x65");
  grid.SetCell(1, 1, "mm");
  grid.SetCell(1, 4, "12");
  ShowAndWait(*form);
  const auto header_height = [&] {
    RECT rect{};
    GetWindowRect(ListView_GetHeader(grid.Handle()), &rect);
    return RectHeight(rect);
  };
  CHECK(ListView_GetItemCount(grid.Handle()) == 4);
  CHECK(ListText(grid, 1, 0) == L"mm");
  const int one_row = header_height();

  grid.SetFixedRows(2);
  CHECK(header_height() > one_row + 8);
  CHECK(ListText(grid, 1, 2) == L"12");
  wchar_t heading[20] = {};
  HDITEMW item{.mask = HDI_TEXT, .pszText = heading, .cchTextMax = std::size(heading)};
  Header_GetItem(ListView_GetHeader(grid.Handle()), 1, &item);
  CHECK(TextAt(heading) == L"Größe mm");

  grid.SetRowCount(1);
  CHECK(grid.FixedRows() == 1);
  CHECK(ListView_GetItemCount(grid.Handle()) == 0);
  CHECK_THROWS_AS(grid.SetCell(1, 1, ""), EListError);
  grid.SetRowCount(5);
  CHECK(grid.Cell(1, 4) == "");
}

TEST_CASE("page controls, status bars, grids and folder edits leak nothing") {
  CheckNoLeaks([] {
    Pages pages;
    TForm& form = *pages.form;
    CreateChild<TStatusBar>(form, form).AddPanel(50).SetControl(&Create<TFolderNameEdit>(form));
    CreateChild<TStringGrid>(form, form).SetFixedRows(2);
    form.Handle();
  });
}

}  // namespace bv::test
