#include "platform/styles/PartPicture.h"

#include <algorithm>

namespace bv {
namespace {

// A length of which the two ends keep their size.
struct Axis {
  int Length;
  int Lead;
  int Trail;

  int Middle() const { return Length - Lead - Trail; }

  // Ends that are too long share the length in their proportion.
  Axis FittedTo(int length) const {
    if (Lead + Trail <= length) return {length, Lead, Trail};
    const int lead = MulDiv(length, Lead, Lead + Trail);
    return {length, lead, length - lead};
  }
};

// For each of `length` pixels, the pixel of `picture` that it shows.
std::vector<int> SourcePixels(const Axis& picture, int length, bool tile) {
  const Axis source = picture.FittedTo(picture.Length);
  const Axis target = source.FittedTo(length);
  // Ends that meet leave no middle: the pixel at their seam stands in for it.
  const int middle = std::max(source.Middle(), 1);
  std::vector<int> pixels(length);
  for (int i = 0; i < length; ++i) {
    const int offset = i - target.Lead;
    if (offset < 0) {
      pixels[i] = i;
    } else if (offset >= target.Middle()) {
      pixels[i] = source.Length - (length - i);
    } else {
      const int inside = tile ? offset % middle : static_cast<int>(std::int64_t{offset} * middle / target.Middle());
      pixels[i] = std::min(source.Lead + inside, source.Length - 1);
    }
  }
  return pixels;
}

}  // namespace

void PartPicture::Draw(TCanvas& canvas, const RECT& rect) const {
  SIZE size = RectSize(rect);
  if (size.cx <= 0 || size.cy <= 0) return;
  if (Sizing == PartSizing::TrueSize) size = {std::min(size.cx, Size.cx), std::min(size.cy, Size.cy)};

  const bool tile = Sizing == PartSizing::Tile;
  const std::vector<int> columns = SourcePixels({Size.cx, SizingMargins.Left, SizingMargins.Right}, size.cx, tile);
  const std::vector<int> rows = SourcePixels({Size.cy, SizingMargins.Top, SizingMargins.Bottom}, size.cy, tile);

  TBitmap sized(size);
  sized.HasAlpha = true;
  auto pixel = sized.Pixels().begin();
  for (const int row : rows) {
    for (const int column : columns) *pixel++ = Pixels[row * Size.cx + column];
  }
  sized.Draw(canvas, TopLeft(Centered(size, rect)));
}

}  // namespace bv
