/*
 * Checks how a title is painted by reading pixels of its captured client area, and how the cool
 * style builds child controls instead. The fixture fixes size, font and colours, so that positions
 * can be worked out from margins of 8. Ink finds the text by its red colour, and CheckNear allows
 * for the space around letters.
 */
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/controls/BvTitle.h"

namespace bv::test {
namespace {

// Pixels come back as plain RGB, so a system colour such as clBtnFace is resolved before it is
// compared.
TColor Resolved(TColor color) { return RgbColor(ColorToRGB(color)); }

// A title of 512 by 50 with red text on white.
struct Fixture {
  Fixture() {
    Form->SetClientSize({512, 100});
    Title.SetBounds(0, 0, 512, 50);
    Title.SetTitleStyle(tsFlat);
    Title.Font().SetName(L"Segoe UI");
    Title.Font().SetColor(clRed);
    ShowAndWait(*Form);
  }

  // What the text covers of the rows from `top` to `bottom`.
  RECT Ink(int top = 0, int bottom = 50) {
    const TBitmap picture = CaptureClient(Title);
    // Stays empty when no text is found; UnionRect ignores an empty rectangle, so the first pixel
    // replaces it.
    RECT ink{};
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const COLORREF color = ColorToRGB(picture.Pixel({x, y}));
        const RECT pixel = RectAt({x, y}, {1, 1});
        // White has equal red and green and is left out, as is a black glyph. A smoothed edge
        // counts when it is red enough: green 150 does (255 > 214), green 200 does not.
        if (GetRValue(color) > GetGValue(color) + 64) UnionRect(&ink, &ink, &pixel);
      }
    }
    return ink;
  }

  ScopedComponent<TForm> Form = CreateScoped<TForm>();
  TBVTitle& Title = CreateChild<TBVTitle>(*Form, *Form);
};

// Letters keep a little distance from the edges of their rectangle.
void CheckNear(int value, int expected) { CHECK_MESSAGE(std::abs(value - expected) <= 2, value, " for ", expected); }

TEST_CASE_FIXTURE(Fixture, "the gradient runs in either direction, inside the border") {
  Title.SetTitleStyle(tsShade);
  Title.SetFromColor(RgbColor(0, 255, 0));
  Title.SetToColor(RgbColor(0, 0, 128));
  TBitmap picture = CaptureClient(Title);
  // Band n covers 2n - 2 and 2n - 1, once the next has been painted.
  CHECK(picture.Pixel({0, 0}) == RgbColor(0, 254, 0));
  // Pixel 254 belongs to band 128, halfway: green has fallen from 255 to 127, and blue has risen
  // to 64 of 128.
  CHECK(picture.Pixel({254, 49}) == RgbColor(0, 127, 64));
  // The far edge ends one step short of the second colour, with green still at 1.
  CHECK(picture.Pixel({511, 25}) == RgbColor(0, 1, 128));

  Title.SetDirection(false);
  Title.SetBorderWidth(5);
  picture = CaptureClient(Title);
  CHECK(picture.Pixel({4, 25}) == Resolved(clBtnFace));
  // The gradient now runs downwards, so a row has one colour from end to end. Inside the border of
  // 5 the columns are 5 to 506 and the last row is 44.
  CHECK(picture.Pixel({5, 25}) == picture.Pixel({506, 25}));
  CHECK(picture.Pixel({5, 44}) == RgbColor(0, 1, 128));
}

TEST_CASE_FIXTURE(Fixture, "the flat style has the glyph at the right, and a separator towards the form") {
  TPicture glyph;
  glyph.Assign(TBitmap(SIZE{20, 10}));
  Title.SetGlyph(glyph);
  const TBitmap picture = CaptureClient(Title);
  // The glyph's corners: 512 - 8 - 20 = 484 across and (50 - 10) / 2 = 20 down, to 503 and 29. The
  // bitmap was never drawn on and shows black.
  CHECK(picture.Pixel({484, 20}) == clBlack);
  CHECK(picture.Pixel({503, 29}) == clBlack);
  // Without alignment there is no separator. It comes at the lower edge for alTop and at the upper
  // edge for alBottom, where the rest of the form lies.
  CHECK(picture.Pixel({0, 48}) == Resolved(clWindow));

  Title.SetAlign(alTop);
  CHECK(CaptureClient(Title).Pixel({511, 48}) == Resolved(clBtnShadow));
  Title.SetAlign(alBottom);
  CHECK(CaptureClient(Title).Pixel({0, 2}) == Resolved(clBtnShadow));

  Title.SetAlignment(taRightJustify);
  Title.SetCaption(L"HHH");
  Title.SetSubCaption(L"HHH");
  // The text ends left of the glyph, with 8 on either side of it; the sub-caption is set in by 8
  // more.
  CheckNear(Ink(0, 25).right, 512 - 8 - 20 - 8);
  CheckNear(Ink(25, 50).right, 512 - 8 - 20 - 8 - 8);
}

TEST_CASE_FIXTURE(Fixture, "the caption is centred as a block, or stands above the smaller sub-caption") {
  Title.SetCaption(L"HHH");
  const RECT line = Ink();
  CheckNear(line.left, 8);
  CheckNear((line.top + line.bottom) / 2, 25);

  Title.SetCaption(std::wstring(30, L'H') + L" " + std::wstring(30, L'H'));
  const RECT block = Ink();
  // The two long words wrap. The height of one line is that of its letters alone, so two lines
  // with the space between them exceed twice that.
  CHECK(RectHeight(block) > 2 * RectHeight(line));
  CheckNear((block.top + block.bottom) / 2, 25);

  Title.SetCaption(L"HHH");
  Title.SetSubCaption(L"HHH");
  // The caption keeps its size and moves into the upper half; the sub-caption is indented to 16.
  CHECK(RectSize(Ink(0, 24)) == RectSize(line));
  CheckNear(Ink(26, 50).left, 16);
  CHECK(RectWidth(Ink(26, 50)) < RectWidth(line));
}

TEST_CASE_FIXTURE(Fixture, "the cool style has a bar with a label for as long as it is set") {
  Title.SetCaption(L"First");
  Title.SetTitleStyle(tsCool);
  REQUIRE(ControlsOf<TLabel>(Title).size() == 1);
  // Becomes empty when the label is destroyed, which the last checks rely on.
  const Watch<TLabel> label = ControlsOf<TLabel>(Title).front();
  CHECK(label->Caption() == L"First");
  CHECK(label->Parent()->Bounds() == RECT{0, 0, 512, 50});
  CHECK(TopLeft(label->Bounds()) == POINT{8, 17});
  CheckNear(Ink().left, 8);

  Title.SetCaption(L"Second");
  Title.SetHeight(70);
  CHECK(label->Caption() == L"Second");
  // The label stays centred: 20 more in height moves it down by 10, from 17.
  CHECK(label->Top() == 27);
  Title.SetTitleStyle(tsShade);
  CHECK_FALSE(label);
  CHECK(Title.Children().empty());
}

TEST_CASE_FIXTURE(Fixture, "titles leave nothing behind") {
  Title.SetVisible(false);
  CheckNoLeaks([&] {
    const auto title = CreateScoped<TBVTitle>();
    title->SetParent(Form.Get());
    title->SetSubCaption(L"Text");
    // tsCool comes last, so each title is also destroyed while it still has its bar and label.
    for (const TTitleStyle style : {tsShade, tsFlat, tsCool}) {
      title->SetTitleStyle(style);
      title->Update();
    }
  });
}

}  // namespace
}  // namespace bv::test
