// Pictures of one size, by number, in one of Windows' image lists.
#pragma once

#include "platform/core/Component.h"
#include "platform/graphics/Bitmap.h"

struct _IMAGELIST;  // NOLINT(bugprone-reserved-identifier): Windows' name

namespace bv {
namespace detail {
void CloseImageList(_IMAGELIST* list);
}  // namespace detail

class TImageList : public TComponent {
 public:
  // Throws EInvalidOperation when Windows cannot make a list for that size.
  explicit TImageList(SIZE image_size = {16, 16});

  // An HIMAGELIST; the same for the whole life of the object.
  _IMAGELIST* Handle() const { return list_.Get(); }

  SIZE ImageSize() const { return image_size_; }
  int Count() const;

  // Appends the picture, stretched to the size of the images and with its transparency, and returns its index.
  int Add(const TGraphic& graphic);

  // Transparently. An index that the list does not have draws nothing.
  void Draw(TCanvas& canvas, POINT at, int index) const;
  // A copy with HasAlpha. Throws EListError for an index that the list does not have.
  TBitmap GetBitmap(int index) const;

 private:
  SIZE image_size_;
  Unique<_IMAGELIST*, detail::CloseImageList> list_;
};

}  // namespace bv
