/*
 * Checks parsing, wrapping, measuring, turning and placing of text with pictures between "#"
 * marks. Parsed turns a string into lines of elements, the wrap and layout calls regroup those
 * lines, and Outline writes the result as a short string to compare. Most widths come from a fixed
 * character width of 10, so expected breaks can be worked out by hand; a width of 0 leaves
 * measuring to the font in the device context. The Measuring fixture supplies that context and a
 * format which the tests change, and each test case starts with a fresh one.
 */
#include "ui/controls/MixedText.h"

#include <random>

#include "platform/core/Exception.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"
#include "ui/controls/MixedTextHitTest.h"
#include "ui/controls/MixedTextLayout.h"
#include "ui/controls/MixedTextMeasure.h"
#include "ui/controls/MixedTextWrap.h"

namespace bv::test {
namespace {

constexpr int kCharWidth = 10;

// As wide as its name is long, and three and a half times as high as the font.
SIZE PictureOf(std::wstring_view name, TBitmap& bitmap) {
  // The bitmap stays 2 by 2 whatever size is returned, so a test can tell the size for display
  // from that of the bitmap.
  bitmap = TBitmap({2, 2});
  return {static_cast<int>(name.size()) * 10, 35};
}

// At font height -10 the sizes from PictureOf stay as they are, so "#xyz#" is 30 wide and 35 high.
TMixedStringGraphicList Parsed(std::wstring_view text) { return ParseMixedText(text, -10, PictureOf); }

// With "|" after each line and "@" for a picture.
std::wstring Outline(const TMixedStringGraphicList& lines) {
  // An empty line shows as a lone "|" and a list without lines as an empty string, so the two can
  // be told apart.
  std::wstring outline;
  for (const TMixedStringGraphic& line : lines) {
    for (const auto& element : line.Range()) outline += element.IsPicture() ? L'@' : element.GetChar();
    outline += L'|';
  }
  return outline;
}

// Compares with a tolerance, because turned corners need not come out as exact whole numbers.
void CheckQuad(const Quad& actual, const Quad& expected) {
  for (std::size_t i = 0; i < actual.size(); ++i) {
    CAPTURE(i);
    CHECK(static_cast<double>(actual[i].X) == doctest::Approx(expected[i].X));
    CHECK(static_cast<double>(actual[i].Y) == doctest::Approx(expected[i].Y));
  }
}

// Canvas has to stay the first member, since Dc and Line are initialised from it.
struct Measuring {
  MeasuringCanvas Canvas{TFont()};
  HDC Dc = Canvas.Handle();
  int Line = Canvas.TextExtent(L" ").cy;
  MixedTextFormat Format{.FontName = "Tahoma", .FontHeight = -11, .CharWidth = kCharWidth, .Wrap = true};
};

TEST_CASE("a name between two marks is a picture, and two marks alone are one") {
  // In "#y####" the first three marks and letter give the picture, the next two marks a "#", and
  // the last opens a name that the line's end cuts off. Such an open name is dropped, and the
  // final line break adds no empty line.
  CHECK(Outline(Parsed(L"a##b\r\n\r\nc#x#d#open\r\ne#y####\r\n")) == L"a#b||c@d|e@#|");
  // Without a function that supplies pictures, the name vanishes along with its marks.
  CHECK(Outline(ParseMixedText(L"a#x#b", 10)) == L"ab|");

  const auto lines = ParseMixedText(L"a#xy#", -13, PictureOf);
  const TMixedStringGraphicElement& picture = lines.Lines(0).Elements(1);
  // Sizes grow with the font: at height 13 the 20 by 35 of "xy" becomes 26 by 45.5, and the height
  // is rounded up to 46.
  CHECK(picture.GetSize() == SIZE{26, 46});
  CHECK(picture.GetBitmap()->Size() == SIZE{2, 2});
  CHECK(lines.GetLinesText() == L"a");
}

TEST_CASE("ranges take the elements that exist, and indexes are checked") {
  TMixedStringGraphicList lines = Parsed(L"ab#x#cd");
  lines.AddLineRange(lines.Lines(0), 2, 9);
  // The range covers indexes -1 and 0, of which only 0 exists, so the new line is "a".
  lines.AddLineRange(lines.Lines(0), -1, 2);
  lines.AddLineRange(lines.Lines(0), 4, kAllElements);
  lines.Lines(0).DeleteElements(3, 9);
  lines.Lines(0).Elements(2).SetChar(L'!');
  // The list is appended to itself, so the copying must stop at the four lines it began with and
  // make eight.
  lines.AppendCopies(lines);
  CHECK(Outline(lines) == L"ab!|@cd|a|d|ab!|@cd|a|d|");
  CHECK_THROWS_AS(lines.Lines(8), EListError);
  CHECK_THROWS_AS(lines.Lines(0).Elements(3), EListError);
}

TEST_CASE_FIXTURE(Measuring, "wrapping") {
  const struct {
    std::wstring_view Text;
    // A line must be narrower than this, not equal: the 70 of "abc def" fits into 71 but not into
    // 70.
    int Width;
    // A blank at a break disappears, while a comma, semicolon or colon stays at the end of its
    // line. Without a place to break, the line takes one element fewer than would fit: six
    // characters are 60 wide and fit into 61, yet "abcde" is cut off. An emoji is never split into
    // its two code units, even when there is no room.
    std::wstring_view Lines;
    // False in the rows whose width forces single elements throughout, and also in those whose
    // text has no elements.
    bool Ok;
  } cases[] = {
      {L"abc def", 71, L"abc def|", true},
      {L"abc def", 70, L"abc|def|", true},
      {L"abc def", 31, L"abc|def|", true},
      {L"abc ", 31, L"abc|", true},
      {L"a,b", 21, L"a,|b|", true},
      {L"a;b: cde", 41, L"a;b:|cde|", true},
      {L"abcdefghij", 61, L"abcde|fghij|", true},
      {L"ab #xyz#c", 45, L"ab|@c|", true},
      {L"ab        cd\r\n\r\n ", 21, L"ab|cd|| |", true},
      {L"abc", 11, L"a|b|c|", false},
      {L"a#xyz#", 5, L"a|@|", false},
      {L"a b", 0, L"a|b|", false},
      {L"a😀b", -5, L"a|😀|b|", false},
      {L"a😀bc", 31, L"a|😀|bc|", true},
      {L"\r\n\r\n", 50, L"||", false},
      {L"", 50, L"", false},
  };
  for (const auto& entry : cases) {
    CAPTURE(entry.Text);
    const WrappedLines wrapped = WrapLines(Dc, Parsed(entry.Text), kCharWidth, entry.Width);
    CHECK(Outline(wrapped.Lines) == entry.Lines);
    CHECK(wrapped.Ok == entry.Ok);
  }
}

// Wraps by measuring every beginning of what is left.
TMixedStringGraphicList WrapSlowly(HDC dc, TMixedStringGraphic rest, int width) {
  TMixedStringGraphicList lines;
  while (rest.Count() > 0 && LineWidth(dc, rest, kAllElements, 0) >= width) {
    int break_at = -1;
    int last = 0;
    // A blank is measured without its own width, so it may stand beyond the edge and still serve
    // as the break. With characters 10 wide and a width of 31, "abc def" reaches the blank at 30,
    // notes it, and stops at "d" with 50.
    for (int i = 0; i < rest.Count() && LineWidth(dc, rest, rest.Elements(i).IsBlank() ? i : i + 1, 0) < width; ++i) {
      if (IsBreakChar(rest.Elements(i).GetChar())) break_at = i;
      last = i;
    }
    // At least one element is taken even if none fits; otherwise the outer loop would never end.
    const int used = break_at >= 0 ? break_at + 1 : std::max(last, 1);
    lines.AddLineRange(rest, 0, break_at >= 0 && rest.Elements(break_at).IsBlank() ? break_at : used);
    rest.DeleteElements(0, used);
    // One further blank after the break goes too, so that it does not indent the next line.
    if (break_at >= 0 && rest.Count() > 0 && rest.Elements(0).IsBlank()) rest.DeleteElements(0, 1);
  }
  if (rest.Count() > 0) lines.AddLine(rest);
  return lines;
}

TEST_CASE_FIXTURE(Measuring, "the search for a line's end finds what measuring every beginning finds") {
  TFont italic;
  italic.SetStyle({fsItalic});
  Canvas.SetFont(italic);
  // The last slanted letter leans out beyond its advance width, and wrapping has to reckon with
  // that.
  CHECK(TextExtentWithOverhang(Dc, L"f").cx == Canvas.TextExtent(L"f").cx + 2);

  constexpr std::wstring_view kPieces[] = {L"i", L"W", L"Rad", L"Zahn", L"mm", L" ", L" ", L",", L"#x#"};
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(1);
  // Steps grow with the width, from 1 below 8 to about 80 near the end, which tests narrow lines
  // densely without taking long over wide ones.
  for (int width = 1; width < 700; width += 1 + width / 8) {
    std::wstring text;
    for (int i = 0; i < 120; ++i) text += kPieces[random() % std::size(kPieces)];
    const TMixedStringGraphic line = Parsed(text).Lines(0);
    CAPTURE(width);
    CHECK(Outline(WrapLine(Dc, line, 0, width).Lines) == Outline(WrapSlowly(Dc, line, width)));
  }
}

TEST_CASE_FIXTURE(Measuring, "a block is as wide as its widest line and as high as its lines and gaps") {
  const auto lines = Parsed(L"abc\r\na#x#\r\nb");
  // Three characters of 10.5 make 31.5, which is cut to 31. Spacing 1 adds no gap, while spacing 2
  // below adds one text line in each of the two gaps.
  CheckQuad(MeasureQuad(Dc, lines, 10.5, 1), QuadFromRect({0, 0, 31, 2 * Line + 35}));
  CheckQuad(MeasureQuad(Dc, lines, kCharWidth, 2), QuadFromRect({0, 0, 30, 4 * Line + 35}));
  // A negative spacing cannot push the height below that of the highest line, here the picture's
  // 35.
  CheckQuad(MeasureQuad(Dc, lines, kCharWidth, -3), QuadFromRect({0, 0, 30, 35}));
  CheckQuad(MeasureQuad(Dc, {}, 0, 2), {});

  CHECK(MultiLineTextExtent(Canvas, L"") == SIZE{});
  CHECK(MultiLineTextExtent(Canvas, L"a\r\n\r\nZahnrad\r\n") == SIZE{Canvas.TextExtent(L"Zahnrad").cx, 3 * Line});
}

TEST_CASE("corners are turned clockwise, aligned by the box around them and scored by their overshoot") {
  const Quad block = QuadFromRect({0, 0, 40, 10});
  // Angles are in tenths of a degree. With y pointing down, a quarter turn takes (x, y) to (-y,
  // x), so (40, 10) lands on (-10, 40).
  const Quad turned = RotateQuad(block, 900);
  CheckQuad(turned, {{{0, 0}, {0, 40}, {-10, 40}, {-10, 0}}});
  CheckQuad(AlignQuad(turned, {5, 5, 105, 105}, BlockAlignment::Start, BlockAlignment::End),
            {{{15, 65}, {15, 105}, {5, 105}, {5, 65}}});
  // An unknown alignment counts as centred: (51 - 40) / 2 = 5.5, kept unrounded.
  CHECK(AlignQuad(block, {0, 0, 51, 10}, BlockAlignment{7}, BlockAlignment::Center)[0].X == 5.5);
  // Each direction is cut to a whole number before adding: 2 on the left and 4 below.
  CHECK(PointOvershoot({-2.9, 14.9}, {0, 0, 10, 10}) == 6);
  // The corners stick out by 0, 3, 3 + 2 and 2, and the squares of these are added.
  CHECK(QuadOvershoot(block, {0, 0, 37, 8}) == 3 * 3 + 5 * 5 + 2 * 2);
}

TEST_CASE_FIXTURE(Measuring, "a block at a right angle is wrapped to the side along which it runs") {
  const auto lay_out = [&](int angle) {
    // Parsed anew for each angle, because the layout replaces the lines it is given.
    auto lines = Parsed(L"abc def ghi");
    Format.Angle = angle;
    LayoutMixedText(lines, Dc, {0, 0, 75, 35}, Format);
    return Outline(lines);
  };
  const HGDIOBJ font = GetCurrentObject(Dc, OBJ_FONT);
  // 540 degrees is half a turn, so the text runs along the 75 of the width; a quarter turn has the
  // 35 of the height instead.
  CHECK(lay_out(5400) == L"abc def|ghi|");
  CHECK(lay_out(-900) == L"abc|def|ghi|");
  Format.Wrap = false;
  CHECK(lay_out(0) == L"abc def ghi|");
  CHECK(GetCurrentObject(Dc, OBJ_FONT) == font);
}

TEST_CASE_FIXTURE(Measuring, "a slanted block is narrowed until it fits, or until that is of no use") {
  Format.Angle = 450;
  Format.Horizontal = Format.Vertical = BlockAlignment::Center;
  auto lines = Parsed(L"abc def ghi jkl");
  const RECT room{0, 0, 80, 80};
  // In one line the text is 150 long and at 45 degrees spans about 106 both ways, too much for 80.
  // Two lines of 70 fit.
  CHECK(QuadOvershoot(LayoutMixedText(lines, Dc, room, Format), room) == 0);
  CHECK(Outline(lines) == L"abc def|ghi jkl|");

  for (const long double char_width : {0.0L, 10.0L, -10.0L}) {
    Format.CharWidth = char_width;
    lines = Parsed(L"ab#x#\r\nc\r\nd");
    // Nothing fits a room of negative width, so narrowing has to give up by itself and return a
    // block that still sticks out.
    const RECT no_room{0, 0, -5, 0};
    CHECK(QuadOvershoot(LayoutMixedText(lines, Dc, no_room, Format), no_room) > 0);
  }
}

TEST_CASE_FIXTURE(Measuring, "plain text is wrapped in its font and keeps its marks") {
  CHECK(WrapTextToWidth(L"Pos #1 ##\r\nRad", TFont(), 1000) == L"Pos #1 ##\r\nRad");
  CHECK(WrapTextToWidth(L"000 000 000", TFont(), Canvas.TextExtent(L"000 000").cx + 1) == L"000 000\r\n000");
  CHECK(WrapTextToWidth(L"ab", TFont(), 0) == L"a\r\nb");
}

TEST_CASE_FIXTURE(Measuring, "the picture under a point of HTML is counted among those that have a size") {
  const THtmlLayout layout(
      L"<img width=20 height=20><img src=none>000<img width=20 height=20><br><br>"
      L"<p align=right><img width=10 height=20></p>",
      TFont());
  // The third image begins here but has index 1, because the one without a size is not counted.
  const int second = 20 + Canvas.TextExtent(L"000").cx;
  // The first line is as high as its 20 pixel image, and the second break adds an empty text line.
  // On the line below, the right-aligned image covers x from second + 10 to second + 20.
  const int last_line = 20 + Line;
  const std::pair<POINT, int> cases[] = {{{5, 5}, 0},
                                         {{25, 18}, kNoPicture},
                                         {{second + 5, 18}, 1},
                                         {{second + 15, last_line + 5}, 2},
                                         {{5, last_line + 5}, kNoPicture},
                                         {{second + 21, last_line + 5}, kNoPicture},
                                         {{second + 15, last_line + 21}, kNoPicture},
                                         {{-1, 5}, kNoPicture}};
  for (const auto& [at, picture] : cases) CHECK(HtmlPictureAt(at.x, at.y, &layout) == picture);
  CHECK(HtmlPictureAt(5, 5, nullptr) == kNoPicture);
}

TEST_CASE_FIXTURE(Measuring, "damaged text with pictures") {
  Format.CharWidth = 0;
  FeedDamaged(L"Rad #klein#, Welle ##7; 😀\r\n\r\n  Lager:#a##b# Ende", [&](std::wstring_view text) {
    auto lines = Parsed(text);
    // Each text is laid out 45 degrees further on, so straight and slanted layouts both get
    // damaged input. Texts shorter than 20 characters also give a negative width.
    Format.Angle += 450;
    REQUIRE_NOTHROW(LayoutMixedText(lines, Dc, {0, 0, static_cast<int>(text.size()) - 20, 60}, Format));
  });
}

}  // namespace
}  // namespace bv::test
