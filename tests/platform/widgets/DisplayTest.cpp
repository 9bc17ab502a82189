// The controls that show something: panel, bevel, label, picture box and memo.
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv {
namespace {

using namespace test;

// System colours such as clBtnShadow are indirect; captured pixels hold plain RGB values and can
// only be compared with those.
TColor Resolved(TColor color) { return RgbColor(ColorToRGB(color)); }

TEST_CASE("a panel draws its frame from the outside in and leaves the rest to aligned children") {
  const auto form = CreateScoped<TForm>();
  auto& panel = CreateChild<TPanel>(*form, *form);
  panel.SetBounds(0, 0, 100, 60);
  panel.SetColor(clYellow);
  auto& child = CreateChild<TBevel>(*form, panel);
  child.SetAlign(alClient);
  child.SetShape(bsTopLine);
  CHECK(child.Bounds() == RECT{1, 1, 99, 59});

  panel.SetBumpLine(true);
  panel.SetBorderWidth(3);
  panel.SetBevelInner(bvLowered);
  // The left edge is 1 for the outer bevel + 3 for the border + 1 for the inner bevel = 5. The
  // bump line adds 2 at the top, which gives 7; right and bottom are 5 in from 100 and 60.
  CHECK(child.Bounds() == RECT{5, 7, 95, 55});

  ShowAndWait(*form);
  const TBitmap picture = CaptureClient(panel);
  int y = 0;
  // Downwards from the upper edge: the outer bevel (1), the bump line (2), the border in the
  // panel's colour (3) and the inner bevel (1). At row 7 the child begins with the two rows of its
  // own line, and then the panel's colour shows again.
  for (const TColor expected : {clBtnHighlight, clBtnShadow, clBtnHighlight, clYellow, clYellow, clYellow, clBtnShadow,
                                clBtnShadow, clBtnHighlight, clYellow}) {
    CAPTURE(y);
    CHECK(picture.Pixel({50, y++}) == Resolved(expected));
  }

  panel.SetBorderStyle(bsSingle);
  RECT client;
  GetClientRect(panel.Handle(), &client);
  CHECK(client.right < 100);
  // The window border makes the client area smaller without a change of the panel's bounds, and
  // the child must still follow.
  CHECK(child.Right() == client.right - 5);
}

TEST_CASE("a label is as large as its text, and wraps within the width it was given") {
  const auto form = CreateScoped<TForm>();
  auto& label = CreateChild<TLabel>(*form, *form);
  const MeasuringCanvas canvas(label.Font());
  const SIZE word = canvas.TextExtent(L"Teile&Co");

  label.SetCaption(L"Teile&Co");
  CHECK(RectSize(label.Bounds()) == word);

  label.SetWordWrap(true);
  // Wide enough for one word but not for two, so the three words need three lines.
  label.SetWidth(word.cx + 10);
  label.SetCaption(L"Teile&Co Teile&Co Teile&Co");
  CHECK(label.Height() == 3 * word.cy);

  form->SetClientSize({400, 100});
  label.SetAlign(alTop);
  // At 400 pixels all the words fit on one line, and the height shrinks back with them. With
  // alClient the alignment alone decides the size.
  CHECK(label.Bounds() == RECT{0, 0, 400, word.cy});
  label.SetAlign(alClient);
  CHECK(label.Bounds() == RECT{0, 0, 400, 100});
}

TEST_CASE("a picture box follows its picture, and when transparent leaves out a bitmap's background") {
  TBitmap bitmap({20, 10});
  // The first five columns are not filled and remain black; they are the background that has to
  // vanish later, when the form's yellow shows through.
  BitmapCanvas(bitmap).Fill({5, 0, 20, 10}, clRed);
  const auto form = CreateScoped<TForm>();
  form->SetColor(clYellow);
  auto& image = CreateChild<TImage>(*form, *form);
  image.SetAutoSize(true);
  ShowAndWait(*form);

  image.Picture().Assign(bitmap);
  CHECK(image.Bounds() == RECT{0, 0, 20, 10});
  CHECK(CaptureClient(image).Pixel({2, 5}) == clBlack);

  image.SetTransparent(true);
  const TBitmap shown = CaptureClient(image);
  CHECK(shown.Pixel({2, 5}) == clYellow);
  CHECK(shown.Pixel({12, 5}) == clRed);
}

TEST_CASE("a memo keeps its lines however it wraps them") {
  const TWideStringList lines{std::wstring(200, L'x'), L"", L"Größe 部品"};
  const auto form = CreateScoped<TForm>();
  auto& memo = CreateChild<TMemo>(*form, *form);
  memo.SetLines(lines);
  // Windows counts the wrapped rows. More than 4 for three lines means that the long one really
  // was wrapped, so Lines must not mistake those breaks for line ends.
  CHECK(SendMessageW(memo.Handle(), EM_GETLINECOUNT, 0, 0) > lines.Count() + 1);
  CHECK((memo.Lines() == lines));
}

// The comma fold is a single expression, so each control lives until the last one has been shown,
// and then they are destroyed in reverse order.
template <class... Controls>
void ShowOneOfEach(TForm& form) {
  const auto show = [&form](TControl& control) {
    control.SetParent(&form);
    control.SetCaption(L"Text");
    // Asks for the window explicitly, so that it exists before the repaint.
    control.Handle();
    control.Repaint();
  };
  (show(*CreateScoped<Controls>()), ...);
}

TEST_CASE("the widgets leave nothing behind") {
  const auto form = CreateScoped<TForm>();
  // The form is shown before the leak check starts, so that what its own window needs is not
  // counted.
  ShowAndWait(*form);
  CheckNoLeaks([&] {
    ShowOneOfEach<TPanel, TBevel, TLabel, TImage, TButton, TCheckBox, TRadioButton, TMemo, TProgressBar>(*form);
  });
}

}  // namespace
}  // namespace bv
