/*
 * Shows the HTML renderer in its two uses, as a label and as a hint window. Both scenes take their
 * pictures from InfoPicture and start from an empty form. The label scene stacks its labels after
 * the form has been scaled, since where one goes depends on how tall the one before turned out.
 * The hint scene has to wait for the application to open the window.
 */
#include "platform/html/HtmlHint.h"
#include "platform/html/HtmlLabel.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"
#include "tests/gallery/Gallery.h"

namespace bv::gallery {
namespace {

constexpr int kMargin = 10;
constexpr int kLabelWidth = 340;

// One label per entry. The last one is shown disabled, so new entries belong before it.
constexpr std::wstring_view kCaptions[] = {
    L"<b>Fett</b>, <i>kursiv</i>, <u>unterstrichen</u>, <font color=\"#C00000\">rot</font>, <font size=1>klein</font>, "
    L"<font size=5>gro&szlig;</font>, <font face=\"Liberation Mono\">Festbreite</font> und ein <a href=\"x\">Verweis, "
    L"der "
    L"&uuml;ber das Ende der Zeile hinausreicht</a>. M&#252;ller & S&ouml;hne: 3 < 5 &euro; <i>Schluff</i>",
    L"Linksb&uuml;ndige Zeile vor zwei Abs&auml;tzen<p align=\"center\">Mitte</p><p align=\"right\">Rechts</p>",
    L"<img src=\"info\"> Ein Bild am Anfang, eines <img src=\"info\" height=16> im Text<br>und eine Zeile darunter.",
    L"Gesch&uuml;tzte&nbsp;Leerzeichen&nbsp;halten&nbsp;eine&nbsp;Zeile&nbsp;zusammen,&nbsp;solange&nbsp;sie&nbsp;in&"
    L"nbsp;die&nbsp;"
    L"Breite&nbsp;passt: C:\\Programme\\Katalog\\Zeichnungen\\Baugruppen\\Getriebe\\Stirnradgetriebe\\Welle.png",
    L"Abgeschaltet: <b>fett</b> und <a href=\"x\">Verweis</a>",
};

// Ignores the name it is asked for and gives the information icon.
std::shared_ptr<const TGraphic> InfoPicture(std::wstring_view) {
  return std::make_shared<TIcon>(TIcon::FromResource(nullptr, IDI_INFORMATION));
}

TEST_CASE("html labels") {
  const auto form = SceneForm(L"HTML", {kLabelWidth + 2 * kMargin, 300}, [](TForm&) {});
  int top = ScalePixels(kMargin);
  for (const std::wstring_view& caption : kCaptions) {
    auto& label = CreateChild<THtmlLabel>(*form, *form);
    label.SetColor(clInfoBk);
    label.SetIsHtml(true);
    label.SetWordWrap(true);
    label.SetOnPicture(InfoPicture);
    label.SetCaption(caption);
    // Comes last, as wrapping needs the caption and the final width. The height of 0 is a start
    // only; the label grows to fit its text.
    label.SetBounds(ScalePixels(kMargin), top, ScalePixels(kLabelWidth), 0);
    // Relies on the grown height: at 96 dots per inch a label from 10 to 50 puts the next one at
    // 60.
    top = label.Bottom() + ScalePixels(kMargin);
  }
  // The labels are the form's only children, in the order of kCaptions, so the last child is the
  // "Abgeschaltet" entry.
  form->Children().back()->SetEnabled(false);
  // Replaces the provisional height of 300; `top` already includes the margin below the last
  // label.
  form->SetClientHeight(top);
  Save(*form, L"html-labels");
}

TEST_CASE("html hint") {
  const auto form = SceneForm(L"HTML", {200, 100}, [](TForm&) {});
  form->Hint = L"<img src=\"info\" height=16> <b>Stirnrad</b> 4711\r\nStahl, <font color=\"clGreen\">lieferbar</font>";
  test::ShowAndWait(*form);
  THtmlHint hint;
  hint.Font().SetName(form->Font().Name());
  hint.OnPicture = InfoPicture;
  hint.SetEnabled(true);
  test::MoveMouse(*form, {20, 20});
  HintPresenter& hints = Application().Hints();
  // The hint opens some time after the mouse move, so messages are processed until its window
  // exists.
  REQUIRE(test::PumpUntil([&] { return hints.ShownWindow(); }));
  // Captures the hint's own window, without the form under it.
  Save(test::CaptureWindow(hints.ShownWindow()->Handle()), L"html-hint");
}

}  // namespace
}  // namespace bv::gallery
