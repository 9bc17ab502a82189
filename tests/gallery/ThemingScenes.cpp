/*
 * Shows the controls and the raw theme parts in a customer's style, which the CustomerTheme
 * fixture loads for both scenes. The first places real controls on a grid of columns and rows and
 * puts one button into its pressed state by message. The second needs no form: it has the theme
 * engine draw each combination of part, check mark and state straight into a bitmap.
 */
#include "platform/styles/ThemeEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/grid/Header.h"
#include "tests/gallery/CustomerTheme.h"
#include "tests/gallery/Gallery.h"

namespace bv::gallery {
namespace {

template <class T>
T& Place(TForm& form, int column, int row, std::wstring_view caption) {
  T& control = CreateChild<T>(form, form);
  // Column 2, row 4 starts at (272, 140) and ends at (392, 164); with the margin of 12 that is the
  // form's client size of 404 by 176.
  control.SetBounds(12 + column * 130, 12 + row * 32, 120, 24);
  control.SetCaption(caption);
  return control;
}

// One row per control type: checked, unchecked and disabled.
template <class T>
void PlaceCheckables(TForm& form, int row) {
  Place<T>(form, 0, row, L"Gewählt").SetChecked(true);
  Place<T>(form, 1, row, L"Nicht gewählt");
  Place<T>(form, 2, row, L"Gesperrt").SetEnabled(false);
}

void PlaceHeader(TForm& form, int row) {
  THeader& header = Place<THeader>(form, 0, row, L"");
  // Wider than Place makes it: 380 covers all three columns. The sections take up 330 of that, so
  // the empty end of the header shows too.
  header.SetWidth(380);
  header.SetSectionCount(3);
  int column = 0;
  for (const wchar_t* title : {L"Position", L"Benennung", L"Menge"}) {
    header.Section(column).SetText(title);
    header.Section(column++).SetWidth(110);
  }
  header.SetSortMark(SortOrder{1});
}

TEST_CASE_FIXTURE(CustomerTheme, "theming: controls") {
  const auto form = SceneForm(L"Stil und Farben des Kunden", {404, 176}, [](TForm& form) {
    Place<TButton>(form, 0, 0, L"Standard").SetDefault(true);
    Place<TButton>(form, 1, 0, L"Gedrückt").SetName("Pressed");
    Place<TButton>(form, 2, 0, L"Gesperrt").SetEnabled(false);
    PlaceCheckables<TCheckBox>(form, 1);
    PlaceCheckables<TRadioButton>(form, 2);
    // Positions 0, 50 and 100: empty, half and full.
    for (int column = 0; column < 3; ++column) Place<TProgressBar>(form, column, 3, L"").SetPosition(column * 50);
    PlaceHeader(form, 4);
  });
  test::ShowAndWait(*form);
  // Makes the button look pressed without a click, so no mouse is needed. It is found by the name
  // given above, and the state is set on the shown window just before the capture.
  SendMessageW(dynamic_cast<TButton&>(*form->FindComponent("Pressed")).Handle(), BM_SETSTATE, TRUE, 0);
  Save(*form, L"theming-controls");
}

TEST_CASE_FIXTURE(CustomerTheme, "theming: every part in every state") {
  using enum StyledPart;
  using enum StyledState;
  const SIZE cell{ScalePixels(70), ScalePixels(32)};
  // Ten columns are two check states times five states, and seven rows are the parts. A further
  // part or state needs a larger sheet.
  TBitmap sheet({cell.cx * 10, cell.cy * 7});
  {
    BitmapCanvas canvas(sheet);
    canvas.Fill(RectAt({}, sheet.Size()), clBtnFace);
    POINT at{};
    for (const auto part : {PushButton, CheckBox, RadioButton, ProgressTrack, ProgressFill, HeaderItem, ToolButton}) {
      for (const bool checked : {false, true}) {
        for (const auto state : {Normal, Hot, Pressed, Disabled, Default}) {
          // CHECK lets the scene go on after a part that fails to draw, so the sheet still gets
          // the others.
          CHECK(DrawStyledPart(canvas, part, {state, checked}, Shrunk(RectAt(at, cell), 4, 4)));
          at.x += cell.cx;
        }
      }
      // Reset only after both check states, so the checked cells follow the unchecked ones in the
      // same row.
      at = {0, at.y + cell.cy};
    }
  }
  Save(sheet, L"theming-parts");
}

}  // namespace
}  // namespace bv::gallery
