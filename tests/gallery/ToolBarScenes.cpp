/*
 * Shows six tool bars, three styles with the glyph to the left and on top, whose buttons cover the
 * possible states. AddToolBar fills one bar and names one button "Hot". As only one button can be
 * under the mouse, the scene moves it from bar to bar, captures each bar while its button is hot
 * and joins the strips in a single bitmap.
 */
#include "platform/graphics/Picture.h"
#include "tests/gallery/Gallery.h"
#include "ui/controls/BVToolBar.h"
#include "ui/theming/BImageModule.h"

namespace bv::gallery {
namespace {

TPngImage Named(std::string_view name) {
  TPicture picture;
  GetNamedPicture(name, picture);
  // Returns a copy, as `picture` ends with the function. The named picture has to be a PNG.
  return *picture.As<TPngImage>();
}

void AddToolBar(TForm& form, TBVToolbarStyleType style, TButtonLayout layout) {
  // Glyphs on top use the larger pictures, whose names end in "_32": "imgBack" becomes
  // "imgBack_32". Each name used below has to exist in both forms.
  const std::string size = layout == blGlyphTop ? "_32" : "";
  auto& bar = CreateChild<TBVToolBar>(form, form);
  // The list's image size comes from a picture of the same set, so it suits both layouts. The bar
  // owns the list.
  auto& images = Create<TImageList>(bar, Named("imgSearch" + size).Size());
  bar.SetImages(&images);
  const auto add = [&](std::wstring_view caption, const char* picture) -> TToolButton& {
    TToolButton& button = bar.AddButton();
    button.SetCaption(caption);
    button.SetPngGlyph(Named(picture + size));
    button.SetUsePng(true);
    return button;
  };

  add(L"&Normal", "imgBack");
  // The name is unique only within its bar, so the scene searches for it bar by bar.
  add(L"Unter der Maus", "imgForward").SetName("Hot");
  add(L"Gedrückt", "imgShopBasket").SetDown(true);
  bar.AddButton(ebtDivider);
  add(L"Gesperrt", "imgFolderOpen").SetEnabled(false);
  // Has a PNG glyph of its own and an entry in the image list, and is both down and disabled, so
  // the picture shows which of them the bar prefers.
  TToolButton& both = add(L"Beides", "imgBaugruppe");
  both.SetImageIndex(images.Add(Named("imgSearch" + size)));
  both.SetDown(true);
  both.SetEnabled(false);
  bar.AddButton(ebtSeparator);
  bar.AddButton().SetCaption(L"Nur Text");
  bar.AddButton().SetGlyph(Named("imgZoomPlus" + size).Bitmap());
  add(L"Für diese Schaltfläche reicht der Platz bei keiner Auflösung", "imgZoomMinus");
  // Layout and style are set when all buttons are there, so they apply to a full bar.
  bar.SetGlyphLayout(layout);
  bar.SetToolbarStyleType(style);
}

TEST_CASE("tool bars in their styles and button states") {
  const auto form = SceneForm(L"Marker, Windows, small", {600, 320}, [](TForm& scene) {
    for (const TBVToolbarStyleType style : {tstMarker, tstWindows, tstSmall}) {
      for (const TButtonLayout layout : {blGlyphLeft, blGlyphTop}) AddToolBar(scene, style, layout);
    }
  });
  test::ShowAndWait(*form);
  // Starts with the mouse at the bottom edge of the form, away from the buttons.
  test::MoveMouse(*form, {5, form->ClientHeight() - 2});

  // The mouse is over one button at a time, so the picture is put together bar by bar.
  TBitmap picture({form->ClientWidth(), form->Children().back()->Bottom()});
  // The children are the six bars and nothing else, which the search for "Hot" depends on.
  for (TControl* bar : form->Children()) {
    auto& hot = dynamic_cast<TToolButton&>(*bar->FindComponent("Hot"));
    test::MoveMouse(hot, {5, 5});
    // The button becomes hot only when its mouse message has been handled, so capturing at once
    // could miss it.
    REQUIRE(test::PumpUntil([&] { return hot.IsHot(); }));
    const TBitmap strip = test::CaptureClient(*bar);
    BitmapCanvas canvas(picture);
    // Puts the strip where the bar is on the form, so the result looks like the form's client area
    // with six hot buttons.
    strip.Draw(canvas, TopLeft(bar->Bounds()));
  }
  Save(picture, L"tool-bars");
}

}  // namespace
}  // namespace bv::gallery
