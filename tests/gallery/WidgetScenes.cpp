// The basic widgets and the two progress displays.
#include "platform/graphics/Icon.h"
#include "platform/styles/VisualStyle.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/RadioButton.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/Files.h"
#include "ui/forms/BVProgress.h"

namespace bv::gallery {
namespace {

// Moves the control but keeps the size it was created with, so callers give only a position unless
// they want another size.
template <class T>
T& Add(TControl& parent, POINT at, std::wstring_view caption = {}) {
  T& control = CreateChild<T>(parent, parent);
  control.SetBounds(RectAt(at, RectSize(control.Bounds())));
  control.SetCaption(caption);
  return control;
}

// Used by two scenes, plain and in an applied style; the content ends above y = 142, where the
// styled one adds a progress bar.
void AddButtons(TForm& form) {
  Add<TButton>(form, {10, 10}, L"&Ja").SetDefault(true);
  Add<TButton>(form, {95, 10}, L"Abbrechen");
  Add<TButton>(form, {180, 10}, L"Gesperrt").SetEnabled(false);

  auto& box = Add<TCheckBox>(form, {10, 45}, L"Diese Meldung nicht &mehr anzeigen");
  box.SetAutoSize(true);
  box.SetChecked(true);
  box.SetColor(clWindow);
  Add<TCheckBox>(form, {10, 67}, L"Gesperrt").SetEnabled(false);
  auto& coloured = Add<TCheckBox>(form, {120, 67}, L"Farbig");
  coloured.Font().SetColor(clRed);
  coloured.SetChecked(true);

  // The radio buttons share the form as their parent and so form one group, in which only one can
  // be checked.
  Add<TRadioButton>(form, {10, 92}, L"Deutsch").SetChecked(true);
  Add<TRadioButton>(form, {120, 92}, L"Englisch");
  Add<TRadioButton>(form, {10, 114}, L"Gesperrt").SetEnabled(false);
  Add<TRadioButton>(form, {120, 114}, L"Farbig").Font().SetColor(clRed);
}

// Panels with different edges above, and a bevel, an image, labels and a memo below. Most controls
// keep their default size.
void AddPanels(TForm& form) {
  Add<TPanel>(form, {10, 10}, L"Erhaben");
  auto& framed = Add<TPanel>(form, {205, 10}, L"Zwei Kanten, links");
  framed.SetBevelInner(bvLowered);
  framed.SetBorderWidth(3);
  framed.SetAlignment(taLeftJustify);
  auto& bordered = Add<TPanel>(form, {10, 60}, L"Mit Rahmen, rechts");
  bordered.SetBevelOuter(bvNone);
  bordered.SetBorderStyle(bsSingle);
  bordered.SetAlignment(taRightJustify);
  auto& bumped = Add<TPanel>(form, {205, 60}, L"Linie oben");
  bumped.SetBevelOuter(bvNone);
  bumped.SetBumpLine(true);

  Add<TBevel>(form, {10, 112});
  auto& image = Add<TImage>(form, {205, 120});
  image.SetAutoSize(true);
  image.Picture().Assign(TIcon::FromResource(nullptr, IDI_INFORMATION));
  Add<TLabel>(form, {250, 115}, L"Schrauben & Muttern");
  Add<TLabel>(form, {250, 135}, L"Gesperrt").SetEnabled(false);

  constexpr std::wstring_view kLongText = L"Die Datei ist von einem anderen Benutzer gesperrt. Es wird gewartet.";
  auto& wrapped = Add<TLabel>(form, {10, 175}, kLongText);
  wrapped.SetWordWrap(true);
  // With word wrap on, the width decides where the lines break; the same text goes into the memo,
  // so both can be compared.
  wrapped.SetWidth(185);
  wrapped.SetColor(clInfoBk);
  auto& memo = Add<TMemo>(form, {205, 175});
  memo.SetReadOnly(true);
  memo.SetLines({kLongText, L"Zweite Zeile"});
}

// Two columns with the same seven rows: the left one with visual styles, the right one without.
void AddProgressDisplays(TForm& form) {
  for (const bool styled : {true, false}) {
    const int left = styled ? 10 : 170;
    int top = -15;
    // Moves down before it returns: from -15 the rows lie at 10, 35, 60 and so on to 160. Call it
    // once for each control, as a second call skips a row.
    const auto next_row = [&] { return POINT{left, top += 25}; };
    for (const ProgressState state : {ProgressState::Normal, ProgressState::Error, ProgressState::Paused}) {
      auto& bar = Add<TProgressBar>(form, next_row());
      bar.SetUseVisualStyle(styled);
      bar.SetPosition(60);
      bar.SetState(state);
    }
    for (const int value : {30, 70}) {
      auto& percent = Add<TBVPercentProgress>(form, next_row());
      percent.Bar().SetUseVisualStyle(styled);
      percent.SetShowPercent(true);
      percent.SetProgressValue(value);
    }
    auto& marquee = Add<TProgressBar>(form, next_row());
    marquee.SetUseVisualStyle(styled);
    marquee.SetMarquee(true);

    auto& automatic = Add<TBVBiAutoProgress>(form, {});
    // Gets its size here, the only one in this function not to keep its default. The last row ends
    // at 179, within the client height of 190.
    automatic.SetBounds(RectAt(next_row(), {150, 19}));
    automatic.SetUseXPThemes(styled);
    automatic.SetEnableAnimation(true);
  }
}

// The form is a temporary that lives to the end of the statement, so it is still there while Save
// shows and captures it.
TEST_CASE("buttons") { Save(*SceneForm(L"Schaltflächen", {270, 142}, AddButtons), L"buttons"); }

TEST_CASE("widgets in an applied style") {
  const VisualStyle style(test::SystemStyleFile(), ScreenPixelsPerInch());
  ApplyStyle(&style);
  // Declared after `style` and so run before it is destroyed, which keeps the applied pointer from
  // outliving its object. It also runs when the scene fails.
  const ScopeExit remove_style([] { ApplyStyle(nullptr); });
  const auto build = [](TForm& form) {
    AddButtons(form);
    Add<TProgressBar>(form, {10, 142}).SetPosition(60);
  };
  Save(*SceneForm(L"Eigener Stil", {270, 170}, build), L"styled-widgets");
}

TEST_CASE("panels and labels") { Save(*SceneForm(L"Flächen und Texte", {400, 275}, AddPanels), L"panels"); }

TEST_CASE("progress displays") {
  const auto form = SceneForm(L"Fortschritt", {330, 190}, AddProgressDisplays);
  // Shown here and not left to Save, because the animations need time on screen before the
  // picture.
  test::ShowAndWait(*form);
  // Until the blocks have run in.
  const DWORD start = GetTickCount();
  // Messages go on being handled during these 600 milliseconds, so the animated bars can move. The
  // unsigned difference stays right even if the tick count wraps round to 0 in between.
  REQUIRE(test::PumpUntil([start] { return GetTickCount() - start > 600; }));
  Save(*form, L"progress");
}

}  // namespace
}  // namespace bv::gallery
