// An icon. Copies share one handle.
#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/graphics/Bitmap.h"

namespace bv {

class TIcon : public TGraphic {
 public:
  TIcon() = default;
  // Takes over `icon`, which may be empty.
  explicit TIcon(UniqueIcon icon);

  // An own copy of `icon`, `size` pixels wide and high; empty for null.
  static TIcon CopyOf(HICON icon, int size);
  // An icon resource of `module`, or one of Windows' own (IDI_WARNING) for a null module; empty when there is none.
  // The size 0 is the standard size.
  static TIcon FromResource(HMODULE module, const wchar_t* name, int size = 0);
  // With the bitmap's size and transparency.
  static TIcon FromBitmap(const TBitmap& bitmap);

  // Null while empty.
  HICON Handle() const { return icon_ ? icon_->Get() : nullptr; }

  std::unique_ptr<TGraphic> Clone() const override;
  SIZE Size() const override { return size_; }
  void StretchDraw(TCanvas& canvas, const RECT& rect) const override;
  // An icon or cursor file, of whose images the one nearest to the standard size is taken, or the first frame of an
  // animated cursor.
  void LoadFromStream(TStream& stream) override;

 private:
  std::shared_ptr<const UniqueIcon> icon_;
  SIZE size_{};
};

}  // namespace bv
