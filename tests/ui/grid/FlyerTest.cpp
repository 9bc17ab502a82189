#include <cmath>

#include "foundation/_4System.h"
#include "tests/support/Grids.h"
#include "ui/controls/BVFlyer.h"
#include "ui/controls/_4grids.h"

namespace bv::test {
namespace {

template <class FlyerClass>
struct OnForm {
  int ColumnWidth(int column) const { return Flyer.Grid().Header().Section(column).Width(); }

  ScopedComponent<TForm> Form = CreateScoped<TForm>();
  FlyerClass& Flyer = CreateChild<FlyerClass>(*Form, *Form);
  const int Line = MeasuringCanvas(Form->Font()).TextExtent(L"Wg").cy;
  const int RowHeight = Line + 2;
};

}  // namespace

TEST_CASE("row heights follow the font") {
  const auto grid = CreateScoped<TTreeStringGrid>();
  for (int size = 8; size <= 12; ++size) {
    grid->Font().SetSize(size);
    const int line = MeasuringCanvas(grid->Font()).TextExtent(L"Wg").cy;
    CHECK(RowHeightForFont(grid->Font()) == std::lround(line * 1.5));
    for (const int header_height : {0, 1}) {
      grid->SetHeaderHeight(header_height);
      AdjustGridRowHeight(*grid);
      CHECK(grid->DefaultRowHeight() == line + 2);
      CHECK(grid->HeaderHeight() == header_height * (line + 2));
    }
  }
}

TEST_CASE_FIXTURE(OnForm<TFlyer>, "a flyer grows with its cells and wraps only its values") {
  CHECK_FALSE(Flyer.Visible());
  Flyer.SetCell(1, 3, L"Welle");
  CHECK(Flyer.Grid().RowCount() == 4);
  CHECK(Flyer.Grid().ColCount() == 2);
  CHECK(Flyer.GetFlyerCell(1, 2) + Flyer.GetFlyerCell(5, 5) == L"");
  CHECK(Flyer.Height() == 2 + 4 * RowHeight);
  Flyer.SetCell(0, 4, L"Ohne Wert");
  CHECK(Flyer.Height() == 2 + 5 * RowHeight + 2);

  Flyer.ClearCells();
  SetOrdPropByName(&Flyer, "MaxTextWidth", 60);
  for (const int column : {0, 1}) Flyer.SetCell(column, 0, L"Stirnrad Getriebe");
  CHECK(Flyer.GetFlyerCell(0, 0) == L"Stirnrad Getriebe");
  CHECK(Flyer.GetFlyerCell(1, 0) == L"Stirnrad\r\nGetriebe");
  CHECK(RectSize(Flyer.Bounds()) == SIZE{ColumnWidth(0) + ColumnWidth(1), 2 + RowHeight + Line});
  CHECK(ColumnWidth(1) < 60);
}

TEST_CASE_FIXTURE(OnForm<TFlyer>, "in HTML mode captions become black paragraphs at the right, and values stay") {
  Flyer.HTMLMode = true;
  Flyer.MaxTextWidth = 10;
  Flyer.SetCell(0, 0, L"<html>Teil</html>");
  Flyer.SetCell(1, 0, L"<html><b>Welle und Rad</b></html>");
  const std::vector<HtmlRun> caption = ParseHtml(Flyer.GetFlyerCell(0, 0), TextFormat::Html);
  CHECK(caption.front().Style.Color == clBlack);
  CHECK(caption.front().Style.Alignment == HtmlAlignment::Right);
  CHECK(Flyer.GetFlyerCell(1, 0) == L"<html><b>Welle und Rad</b></html>");
  CHECK(Flyer.Height() == 2 + RowHeight);
  Flyer.SetCell(1, 0, L"<html></html>");
  CHECK(Flyer.Height() == 2 + RowHeight + 2);
}

TEST_CASE_FIXTURE(OnForm<TFlyer>, "a flyer shows black captions and coloured values, and hides at each click") {
  Form->Font().SetName(L"Courier");
  ShowAndWait(*Form);
  for (const int column : {0, 1}) Flyer.SetCell(column, 0, L"HHH");
  Flyer.SetCell(0, 1, L"HHHHHHHH");
  SetOrdPropByName(&Flyer, "ColorInfoText", static_cast<int>(clGreen));
  for (const bool left_align : {false, true}) {
    Flyer.SetLeftAlignCaptions(left_align);
    Flyer.ShowFlyer(true);
    const TBitmap picture = CaptureClient(Flyer.Grid());
    const int middle = ColumnWidth(0) / 2;
    CHECK((CountPixels(picture, {0, 0, middle, 13}, clBlack) > 0) == left_align);
    CHECK((CountPixels(picture, {middle, 0, 2 * middle, 13}, clBlack) > 0) != left_align);
    CHECK(CountPixels(picture, {2 * middle, 0, picture.Width(), 13}, clGreen) > 0);
    ClickAt(Flyer.Grid(), {5, 5});
    CHECK_FALSE(Flyer.Visible());
  }
}

TEST_CASE_FIXTURE(OnForm<TBVStringGridHint>, "a grid hint has a black frame, and room for values only with a value") {
  Flyer.SetCell(0, 0, L"Teil");
  Flyer.SetCell(1, 0, L"");
  CHECK(Flyer.Width() == ColumnWidth(0));
  Flyer.SetCell(1, 0, L"Welle");
  Flyer.SetCell(0, 1, L"Menge");
  CHECK(Flyer.Width() == ColumnWidth(0) + ColumnWidth(1));

  ShowAndWait(*Form);
  Flyer.ShowFlyer(true);
  const TBitmap picture = CaptureClient(Flyer);
  const RECT all = Flyer.ClientRect();
  CHECK(CountPixels(picture, all, clBlack) - CountPixels(picture, Shrunk(all, 1, 1), clBlack) ==
        2 * (all.right + all.bottom) - 4);
  CHECK(picture.Pixel({1, 1}) == RgbColor(ColorToRGB(clInfoBk)));
}

}  // namespace bv::test
