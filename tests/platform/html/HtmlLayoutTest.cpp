/*
 * Exercises the HTML text engine in two stages: ParseHtml turns mark-up into styled runs, which
 * PlainTextOf reduces to text, and THtmlLayout breaks such runs into positioned items. LaidOut
 * builds the layouts with the default font and a picture callback that knows a single name, and
 * Outline turns the items into a short string that a check can compare. Expected widths and
 * heights are mostly measured with the same font through Extent instead of being fixed numbers.
 * The drawing test aligns the layout first, then draws it with an offset and counts coloured
 * pixels.
 */
#include "platform/html/HtmlLayout.h"

#include <algorithm>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Pixel.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

SIZE Extent(std::wstring_view text) { return MeasuringCanvas(TFont()).TextExtent(text); }

// A green picture of 20 by 30 pixels for the name "green".
std::shared_ptr<const TGraphic> PictureOf(std::wstring_view name) {
  // A null result is how the callback reports an unknown picture; the size test relies on such a
  // picture taking up no room.
  if (name != L"green") return nullptr;
  auto bitmap = std::make_shared<TBitmap>(SIZE{20, 30});
  BitmapCanvas(*bitmap).Fill({0, 0, 20, 30}, clLime);
  return bitmap;
}

// A width of 0 turns wrapping off: the test with 5000 digits expects them all on one line.
THtmlLayout LaidOut(std::wstring_view text, int width = 0) {
  return {text, TFont(), {.WrapWidth = width, .OnPicture = PictureOf}};
}

// The texts of the items, with "|" for a line break and "@" for a picture.
std::wstring Outline(const THtmlLayout& layout) {
  std::wstring outline;
  for (const HtmlItem& item : layout.Items()) {
    outline += item.Kind == HtmlItemKind::Text ? item.Text : item.Kind == HtmlItemKind::Picture ? L"@" : L"|";
  }
  return outline;
}

TEST_CASE("mark-up leaves the plain text, and what is no mark-up stays in it") {
  // Among the harder rows: <!--> and <!---> are complete comments, while a <!-- that is never
  // closed stays as text. The references 55357 and 56832 are the two surrogate halves of 128512,
  // so both spellings must give the same character. Code point 0 and values above 0x10FFFF become
  // U+FFFD.
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {L"<html> <B>a</b>\r\n\t b <!-- <b> --></html>", L"a b"},
      {L"<!-->a<!--->b<!-- <b>c</b> <!-- d<!-", L"ab<!-- c <!-- d<!-"},
      {L"a <br/> b<BR><br>c", L"a\r\nb\r\n\r\nc"},
      {L"a<p>b<p align=right>c</p> d<p></p>", L"a\r\nb\r\nc\r\nd"},
      {L"&auml;&Uuml;&szlig;&yuml;&euro;&lt;b&gt;&amp;lt;&#160;&#xE4;", L"äÜßÿ€<b>&lt; ä"},
      {L"&#55357;&#56832; &#128512; &#0;&#x110000;", L"😀 😀 \uFFFD\uFFFD"},
      {L"Müller & Söhne &x; &#; &#x; &#-5; &amp", L"Müller & Söhne &x; &#; &#x; &#-5; &amp"},
      {L"1 < 2 <3 <unbenannt> <b <i>x</i> <a href=\"y>z", L"1 < 2 <3 <unbenannt> <b x <a href=\"y>z"},
      {L"</b></font>a<img src='x>y'>b<u>", L"ab"}};
  for (const auto& [html, plain] : cases) CHECK(PlainTextOf(ParseHtml(html, TextFormat::Html)) == plain);

  // The same input goes through two other formats. With HtmlWithLineBreaks the tags vanish but
  // double blanks and line ends survive; with Plain even the tags are text. A lone \n comes out as
  // \r\n in both.
  const auto plain_text = [](TextFormat format) { return PlainTextOf(ParseHtml(L"<b>a</b>  b\r\nc\nd", format)); };
  CHECK(plain_text(TextFormat::HtmlWithLineBreaks) == L"a  b\r\nc\r\nd");
  CHECK(plain_text(TextFormat::Plain) == L"<b>a</b>  b\r\nc\r\nd");
}

TEST_CASE("styles nest, and end with their element") {
  const auto runs =
      ParseHtml(L"<font color=#102030 size=+2 face='Arial, Helvetica'><b>a<i>b</b>c</font>d", TextFormat::Html);
  // One run each for a, b, c and d. The size +2 counts from a base of 3 and gives 5, and of the
  // list of faces the first is taken. </b> also closes the <i> opened inside it, so c has no font
  // style left.
  REQUIRE(runs.size() == 4);
  CHECK(runs[1].Style == HtmlStyle{{fsBold, fsItalic}, 5, L"Arial", RgbColor(0x10, 0x20, 0x30)});
  CHECK(runs[2].Style.FontStyle.Empty());
  CHECK(runs[3].Style == HtmlStyle{});

  // The $ notation holds blue in the high byte, so $00FF0000 is blue and not red. An unknown name
  // leaves the colour unset.
  const std::pair<std::wstring_view, std::optional<TColor>> colors[] = {
      {L"Red", clRed}, {L"clBtnFace", clBtnFace}, {L"$00FF0000", clBlue}, {L"plaid", std::nullopt}};
  for (const auto& [text, color] : colors) {
    CHECK(ParseHtml(Concat({L"<font color=\"", text, L"\">a"}), TextFormat::Html)[0].Style.Color == color);
  }
}

TEST_CASE("the size is that of the lines") {
  const int line = Extent(L"x").cy;
  CHECK(LaidOut(L"").Size() == SIZE{});
  // The empty line between the two breaks counts, but the break at the very end opens no further
  // line, which makes three.
  CHECK(LaidOut(L"Zahnrad<br><br>Welle<br>").Size() == SIZE{Extent(L"Zahnrad").cx, 3 * line});
  CHECK(LaidOut(L"x<font size=6>x</font>").Size().cy > 3 * line / 2);
  // The missing picture adds nothing. Giving only width=40 scales the 20 by 30 picture to 40 by
  // 60, so the line is 20 + 40 = 60 wide and 60 high.
  CHECK(LaidOut(L"<img src=green><img src=missing><img src=green width=40>").Size() == SIZE{60, 60});
}

TEST_CASE("lines break at blanks and pictures, then at no-break spaces, then anywhere") {
  // Room for six digits and a blank, but not for seven digits; that is why 14 digits split into 6,
  // 6 and 2. In the second case the word runs on across the <u> tag, so it moves down whole.
  const int width = Extent(L"000 000").cx;
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {L"000 000 000", L"000 000|000"},         {L"000 00<u>00</u>", L"000|0000"},
      {L"0 000&nbsp;000", L"0|000 000"},        {L"000&nbsp;00&nbsp;000", L"000 00 |000"},
      {L"00000000000000", L"000000|000000|00"}, {L"00000<img src=green>0", L"00000|@0"}};
  for (const auto& [html, outline] : cases) {
    const THtmlLayout layout = LaidOut(html, width);
    CHECK(Outline(layout) == outline);
    CHECK(layout.Size().cx <= width);
  }
  // A width of 1 forces a break after each character, yet the surrogate pair stays together and
  // the blank at the break disappears.
  CHECK(Outline(LaidOut(L"a😀b c", 1)) == L"a|😀|b|c");
  CHECK(LaidOut(std::wstring(5000, L'0')).Size().cx == 5000 * Extent(L"0").cx);
}

TEST_CASE("text, pictures and links are where the alignment puts them") {
  THtmlLayout layout = LaidOut(L"<p align=center><img src=green></p><p align=right><a href='a?b&amp;c'>HH</a></p>HH");
  // The centred picture now spans x 40 to 60 and y 0 to 30, and the link ends at x 100 on the line
  // below. The three probes hit the link's last column, the column just left of it and the row
  // above it.
  layout.AlignIn(100);
  CHECK(layout.LinkAt({99, 31}) == L"a?b&c");
  CHECK_FALSE(layout.LinkAt({99 - Extent(L"HH").cx, 31}));
  CHECK_FALSE(layout.LinkAt({99, 29}));

  TBitmap bitmap({100, 70});
  BitmapCanvas canvas(bitmap);
  // The offset moves everything down by 5, so the picture lies at y 35 at its lower edge. The
  // colour passed here is for plain text; the link keeps its own.
  layout.Draw(canvas, {0, 5}, clRed);
  const auto has = [&](const RECT& area, TColor color) {
    const TBitmap part = bitmap.Part(area);
    return std::ranges::count(part.Pixels(), ColorToRGB(color), ColorOf);
  };
  CHECK(has({40, 5, 60, 35}, clLime) == 20 * 30);
  CHECK(has({80, 35, 100, 48}, clHotLight) > 0);
  CHECK(has({0, 48, 20, 61}, clRed) > 0);
}

TEST_CASE("damaged HTML") {
  TBitmap bitmap({80, 80});
  BitmapCanvas canvas(bitmap);
  FeedDamaged(
      L"<html><p align=\"center\"><font color=\"#FF0000\" size=\"+1\" face=Arial>R&auml;d&#101;r &#x1F600;</font></p>"
      L"<!-- x --><a href='x'><b>eins <i>zwei</i></b></a><br><img src=green width=12 height=9> "
      L"<u>drei&nbsp;</u></html>",
      [&](std::wstring_view html) {
        THtmlLayout layout;
        // The layout is declared outside the macro because it is drawn afterwards: damaged input
        // must not only parse without an exception but also give something that can be drawn.
        REQUIRE_NOTHROW(layout = LaidOut(html, 60));
        layout.Draw(canvas, {});
      });
}

}  // namespace
}  // namespace bv::test
