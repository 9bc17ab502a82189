/*
 * Keeps pictures of one size in a Windows image list and draws them by index. A new picture is
 * first drawn into a bitmap of that size, which becomes an icon to carry its transparency into the
 * list.
 */
#include "platform/graphics/ImageList.h"

#include <commctrl.h>

#include "platform/core/Exception.h"
#include "platform/graphics/Icon.h"

namespace bv {

void detail::CloseImageList(HIMAGELIST list) { ImageList_Destroy(list); }

TImageList::TImageList(SIZE image_size)
    : image_size_(image_size), list_(ImageList_Create(image_size.cx, image_size.cy, ILC_COLOR32 | ILC_MASK, 0, 0)) {
  if (!list_) throw EInvalidOperation(L"Invalid image size");
}

int TImageList::Count() const { return ImageList_GetImageCount(Handle()); }

int TImageList::Add(const TGraphic& graphic) {
  const TIcon icon = TIcon::FromBitmap(TBitmap::FromDrawing(
      image_size_, [&](TCanvas& canvas) { graphic.StretchDraw(canvas, RectAt({}, image_size_)); }));
  // The list copies the icon, so the temporary one may go when this method returns.
  const int index = ImageList_AddIcon(Handle(), icon.Handle());
  if (index < 0) throw EInvalidOperation(L"The image list did not take the picture");
  return index;
}

void TImageList::Draw(TCanvas& canvas, POINT at, int index) const {
  if (index < 0 || index >= Count()) return;
  ImageList_DrawEx(Handle(), index, canvas.Handle(), at.x, at.y, 0, 0, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
}

TBitmap TImageList::GetBitmap(int index) const {
  // Draw silently skips a wrong index, which would give a blank bitmap here.
  CheckIndex(index, Count());
  return TBitmap::FromDrawing(image_size_, [&](TCanvas& canvas) { Draw(canvas, {}, index); });
}

}  // namespace bv
