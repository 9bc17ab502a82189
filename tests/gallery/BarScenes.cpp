/*
 * Draws two controls in their variants, title bars and button panels, and saves one picture for
 * both kinds. A local lambda in each scene creates a top-aligned control and hands back a
 * reference, so a line can add its one special setting. SceneForm runs the build step and scales
 * the form, then TranslateForm changes the texts, and Save comes last so that the picture has
 * them.
 */
#include "tests/gallery/Gallery.h"
#include "ui/controls/BvButtonPanel.h"
#include "ui/controls/BvTitle.h"
#include "ui/theming/BImageModule.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::gallery {
namespace {

TEST_CASE("title bars") {
  // Seven titles of 50 pixels fill the client height of 350 exactly; another title needs 50 more.
  const auto form = SceneForm(L"Title bars", {436, 350}, [](TForm& scene) {
    const auto add = [&](TTitleStyle style, std::wstring_view caption, std::wstring_view sub_caption = {}) -> auto& {
      auto& title = CreateChild<TBVTitle>(scene, scene);
      title.SetHeight(50);
      title.SetAlign(alTop);
      title.SetTitleStyle(style);
      title.SetCaption(caption);
      title.SetSubCaption(sub_caption);
      return title;
    };
    TPicture glyph;
    GetNamedPicture("ImgInfo", glyph);

    add(tsShade, L"Verlauf von links nach rechts");
    add(tsShade, L"Verlauf von oben nach unten", L"Mit einem Untertitel").SetDirection(false);
    add(tsCool, L"Leiste mit Überschrift");
    add(tsFlat, L"Flach, mit Bild");
    add(tsFlat, L"Bestellung prüfen", L"Schritt 2 von 3: Lieferung");
    add(tsFlat, L"Eine Überschrift, die so lang ist, dass sie auf eine zweite Zeile umgebrochen wird");
    add(tsFlat, L"Rechtsbündig", L"Mit einem Untertitel").SetAlignment(taRightJustify);
    // Goes by the style a title really has, so the four tsFlat titles get the picture and the
    // tsShade and tsCool ones stay without.
    for (TBVTitle* title : test::ControlsOf<TBVTitle>(scene)) {
      if (title->TitleStyle() == tsFlat) title->SetGlyph(glyph);
    }
  });
  TranslateForm(*form);
  Save(*form, L"title-bars");
}

TEST_CASE("button panels") {
  const auto form = SceneForm(L"Button panels", {780, 200}, [](TForm& scene) {
    const auto add = [&](TBVDialogStyle style) -> auto& {
      auto& bar = CreateChild<TBVButtonPanel>(scene, scene);
      bar.SetAlign(alTop);
      bar.SetDialogStyle(style);
      return bar;
    };
    // These three panels keep the buttons their style gives them; the two dsCustom panels below
    // get theirs by hand.
    for (const TBVDialogStyle style : {dsDialog, dsWizard, dsInfo}) add(style);
    add(dsCustom).AddButton(btCustom);
    auto& with_left_button = add(dsCustom);
    with_left_button.SetButtonsVisible({btOK, btAbbrechen});
    with_left_button.AddButton(btCustom)->SetCaption(L"Voreinstellungen laden");
    with_left_button.SetCustomButtonsLeft(true);
  });
  TranslateForm(*form);
  Save(*form, L"button-panels");
}

}  // namespace
}  // namespace bv::gallery
