#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/forms/BVForms.h"
#include "ui/forms/_4forms.h"

namespace bv {
namespace {

using namespace test;

// The tab orders that buttons with these bounds get, on a panel of a form and with a label before them.
std::vector<int> SortedTabOrders(const std::vector<RECT>& bounds) {
  const auto form = CreateScoped<TForm>();
  auto& panel = CreateChild<TPanel>(*form, *form);
  CreateChild<TLabel>(*form, panel);
  for (const RECT& rect : bounds) CreateChild<TButton>(*form, panel).SetBounds(rect);
  SortTabOrderByPosition(*form);
  std::vector<int> orders;
  for (const TButton* button : ControlsOf<TButton>(panel)) orders.push_back(button->TabOrder());
  return orders;
}

RECT WindowRect(TForm& form) {
  RECT rect;
  GetWindowRect(form.Handle(), &rect);
  return rect;
}

TEST_CASE("the tab order follows the position") {
  // A lower row, then one whose tops differ a little.
  CHECK(SortedTabOrders({{0, 20, 50, 40}, {200, 0, 250, 20}, {10, 3, 60, 20}, {100, 1, 150, 20}}) ==
        std::vector{3, 2, 0, 1});
  // The same left edge: by top, and then as before.
  CHECK(SortedTabOrders({{0, 5, 50, 25}, {0, 0, 50, 20}, {0, 0, 50, 20}}) == std::vector{2, 0, 1});
  // A staircase in which each comes after one other: the last takes the place and the others follow.
  CHECK(SortedTabOrders({{200, 0, 250, 20}, {100, 10, 150, 30}, {0, 20, 50, 40}}) == std::vector{1, 2, 0});
}

TEST_CASE("a control is really visible only with all its parents, and only such a form is focused") {
  const auto form = CreateScoped<TForm>();
  auto& panel = CreateChild<TPanel>(*form, *form);
  auto& button = CreateChild<TButton>(*form, panel);
  CHECK_FALSE(IsReallyVisible(nullptr));
  CHECK_FALSE(IsReallyVisible(&button));
  SafeSetFocus(form.Get());
  CHECK_FALSE(HasFocusInside(*form));

  ShowAndWait(*form);
  CHECK(IsReallyVisible(&button));
  ::SetFocus(nullptr);
  SafeSetFocus(form.Get());
  CHECK(HasFocusInside(panel));

  form->SetEnabled(false);
  CHECK_NOTHROW(SafeSetFocus(form.Get()));
}

TEST_CASE("only the name of an existing file is cut from a base form's caption") {
  const TempFolder folder;
  const std::wstring file = folder / L"Teile - alt.bvk";
  const std::wstring caption = L"Katalog - " + file;
  const auto form = CreateScoped<TBVForm>();
  form->SetCaption(L"DEBUG - " + caption);
  CHECK(GetCaptionWithoutFile(form.Get()) == caption);

  WriteBytes(file, "");
  CHECK(GetCaptionWithoutFile(form.Get()) == L"Katalog");

  const auto plain = CreateScoped<TForm>();
  plain->SetCaption(caption);
  CHECK(GetCaptionWithoutFile(plain.Get()) == caption);
  CHECK(GetCaptionWithoutFile(nullptr) == L"");
}

TEST_CASE("UpdateAll paints the forms that a component owns, without a message loop") {
  TComponent owner;
  auto& form = Create<TForm>(owner);
  auto& button = CreateChild<TButton>(owner, form);
  ShowAndWait(form);
  button.Invalidate();
  REQUIRE(GetUpdateRect(button.Handle(), nullptr, FALSE));
  UpdateAll(owner);
  CHECK_FALSE(GetUpdateRect(button.Handle(), nullptr, FALSE));
  form.Free();
}

TEST_CASE("windows are centred on the work area") {
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  REQUIRE(TopLeft(area) == POINT{0, 0});
  const auto form = CreateScoped<TForm>();
  const int top = (area.bottom - 201) / 2;
  const RECT start = RectAt({7, 9}, {area.right + 4, 201});
  form->SetBounds(start);

  CenterWindowOnMonitor(form->Handle(), GetSystemMetrics(SM_CMONITORS));
  CHECK(WindowRect(*form) == start);
  CenterWindowOnMonitor(form->Handle(), 0);
  CHECK(WindowRect(*form) == RectAt({-2, top}, RectSize(start)));

  form->SetBounds(start);
  CenterFormOnWorkArea(*form);
  CHECK(WindowRect(*form) == RectAt({0, top}, RectSize(start)));
}

TEST_CASE("a window comes to the top only when the other one covers it") {
  const auto bottom = CreateScoped<TForm>();
  const auto middle = CreateScoped<TForm>();
  const auto top = CreateScoped<TForm>();
  for (TForm* form : {bottom.Get(), middle.Get(), top.Get()}) ShowAndWait(*form);

  BringToTopIfCovered(middle->Handle(), bottom->Handle());
  BringToTopIfCovered(middle->Handle(), nullptr);
  CHECK(GetActiveWindow() == top->Handle());
  BringToTopIfCovered(bottom->Handle(), top->Handle());
  CHECK(GetActiveWindow() == bottom->Handle());
}

TEST_CASE("a form that stays on top is found only while it is visible") {
  const auto ordinary = CreateScoped<TForm>();
  const auto on_top = CreateScoped<TForm>();
  on_top->SetStayOnTop(true);
  ordinary->Show();
  CHECK(FindStayOnTopForm() == nullptr);
  on_top->Show();
  CHECK(FindStayOnTopForm() == on_top.Get());
}

}  // namespace
}  // namespace bv
