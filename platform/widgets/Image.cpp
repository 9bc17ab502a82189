#include "platform/widgets/Image.h"

#include "platform/graphics/Bitmap.h"

namespace bv {
namespace {

constexpr SIZE kImageSize{105, 105};

}  // namespace

TImage::TImage() : TControl({ControlTrait::Passive}, kImageSize) {
  picture_.OnChange = [this] { LooksChanged(); };
}

void TImage::SetAutoSize(bool auto_size) {
  if (AssignIfChanged(auto_size_, auto_size)) AdjustSize();
}

SIZE TImage::FitSize(SIZE size) const { return auto_size_ && !picture_.Empty() ? picture_.Size() : size; }

void TImage::Paint(TCanvas& canvas) {
  if (picture_.Empty()) return;
  const TBitmap* bitmap = picture_.As<TBitmap>();
  if (Transparent() && bitmap && !bitmap->HasAlpha && !bitmap->Transparent) {
    TBitmap keyed = *bitmap;
    keyed.Transparent = true;
    keyed.Draw(canvas, {});
  } else {
    picture_.Graphic()->Draw(canvas, {});
  }
}

}  // namespace bv
