#include "tests/support/Test.h"
#include "ui/dialogs/_4Html.h"

namespace bv {
namespace {

TEST_CASE("encoding escapes mark-up and everything beyond ASCII") {
  CHECK(HtmlEncode(L"<ö & \"ß\">'\t", true, true) == L"&#60;&#246;&#160;&#38;&#160;&#34;&#223;&#34;&#62;'\t");
  CHECK(HtmlEncode(L"\x7F\x80 \U0001F600", false, true) == L"\x7F&#128; &#55357;&#56832;");
}

TEST_CASE("only a CR LF with text after it is a line break") {
  CHECK(HtmlEncode(L"a\r\nb\rc\nd\r\n\r\n", true, true) == L"a<br>bcd<br>");
  CHECK(HtmlEncode(L"a\r\nb\r", true, false) == L"a&#160;b");
  CHECK(HtmlEncode(L"a\r\nb", false, false) == L"ab");
}

TEST_CASE("only HTML texts are stripped, aligned and coloured") {
  for (const wchar_t* plain : {L"", L"<HTML>a</HTML>", L" <html>a</html>", L"<html>a"}) {
    CHECK_FALSE(IsHtmlText(plain));
    CHECK(StripHtmlTags(plain) == plain);
    CHECK(HtmlAlign(plain, alLeft) == plain);
    CHECK(HtmlColor(plain, clRed) == plain);
  }
  CHECK(WrapHtml(L"a", false) == L"a");
  CHECK(StripHtmlTags(L"<html>a</html>b<html>c") == L"abc");
  CHECK(HtmlAlign(L"<html>5%s</html>", alLeft) == LR"(<html><p align="left">5%s</p></html>)");
  CHECK(HtmlAlign(L"<html>a</html>", alRight) == LR"(<html><p align="right">a</p></html>)");
  CHECK(HtmlAlign(L"<html>a</html>", alTop) == LR"(<html><p align="center">a</p></html>)");
  CHECK(HtmlColor(L"<html>a</html>", clBlack) == LR"(<html><font color="clBlack">a</font></html>)");
  CHECK(HtmlColor(L"<html>a</html>", RgbColor(1, 2, 171)) == LR"(<html><font color="$00AB0201">a</font></html>)");
}

}  // namespace
}  // namespace bv
