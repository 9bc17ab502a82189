/*
 * Turns a form or a bitmap into a PNG file and builds the forms for the scenes. Saving a form
 * captures its window and passes the bitmap on to the other overload.
 */
#include "tests/gallery/Gallery.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/PngImage.h"

namespace bv::gallery {

void Save(const TBitmap& picture, std::wstring_view name) {
  // The resolution in the name keeps runs at different scalings apart, such as buttons-96.png and
  // buttons-144.png.
  TFileStream file(Concat({name, L"-", IntToStr(ScreenPixelsPerInch()), L".png"}), FileMode::Create);
  TPngImage(picture).SaveToStream(file);
}

void Save(TForm& form, std::wstring_view name) {
  if (!form.Visible()) test::ShowAndWait(form);
  Save(test::CaptureWindow(form.Handle()), name);
}

ScopedComponent<TForm> SceneForm(std::wstring_view caption, SIZE client_size,
                                 const std::function<void(TForm&)>& build) {
  auto form = CreateScoped<TForm>();
  form->SetCaption(caption);
  form->SetClientSize(client_size);
  form->Font().SetName(L"Segoe UI");
  build(*form);
  // Comes after `build`, so the controls made there are scaled too: at 144 dots per inch a width
  // of 436 becomes 654. Sizes set later need ScalePixels.
  form->ScaleBy(ScreenPixelsPerInch(), kDesignPixelsPerInch);
  return form;
}

}  // namespace bv::gallery
