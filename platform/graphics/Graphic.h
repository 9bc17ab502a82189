// What all kinds of picture have in common.
#pragma once

#include <memory>

#include "platform/core/Stream.h"
#include "platform/graphics/Canvas.h"

namespace bv {

class TGraphic {
 public:
  virtual ~TGraphic() = default;

  virtual std::unique_ptr<TGraphic> Clone() const = 0;

  // 0 by 0 while empty.
  virtual SIZE Size() const = 0;
  int Width() const { return Size().cx; }
  int Height() const { return Size().cy; }
  bool Empty() const { return Width() == 0 || Height() == 0; }

  // Stretched to `rect`, or in its own size. What lies under transparent parts stays.
  virtual void StretchDraw(TCanvas& canvas, const RECT& rect) const = 0;
  void Draw(TCanvas& canvas, POINT at) const { StretchDraw(canvas, RectAt(at, Size())); }

  // Reads from the stream's position to its end. A damaged or absurdly large picture throws EInvalidGraphic and
  // leaves the object as it was.
  virtual void LoadFromStream(TStream& stream) = 0;

 protected:
  TGraphic() = default;
  TGraphic(const TGraphic&) = default;
  TGraphic& operator=(const TGraphic&) = default;
};

}  // namespace bv
