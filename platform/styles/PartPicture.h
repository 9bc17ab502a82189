// The picture of one part of a visual style in one state, which can be drawn in any size.
#pragma once

#include <vector>

#include "platform/graphics/Bitmap.h"

namespace bv {

// Distances from the four edges, in the order in which styles write them. None is negative.
struct StyleMargins {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

enum class PartSizing { Stretch, Tile, TrueSize };

struct PartPicture {
  // With TrueSize the picture lies in the middle of `rect`, shrunk if need be. Otherwise its corners stay as they are,
  // and what lies between them is stretched or repeated to fill `rect`.
  void Draw(TCanvas& canvas, const RECT& rect) const;

  SIZE Size{};
  std::vector<RGBQUAD> Pixels;  // as those of a TBitmap with alpha
  PartSizing Sizing = PartSizing::Stretch;
  StyleMargins SizingMargins;  // the size of the corners
};

}  // namespace bv
