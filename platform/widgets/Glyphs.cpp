#include "platform/widgets/Glyphs.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Bitmap.h"

namespace bv {
namespace {

// The shapes are drawn in a square from -1 to 1.
struct Vector {
  double X;
  double Y;
};

double DistanceToLine(Vector point, Vector from, Vector to) {
  const Vector line{to.X - from.X, to.Y - from.Y};
  const Vector offset{point.X - from.X, point.Y - from.Y};
  const double along = (offset.X * line.X + offset.Y * line.Y) / (line.X * line.X + line.Y * line.Y);
  const double nearest = std::clamp(along, 0.0, 1.0);
  return std::hypot(offset.X - nearest * line.X, offset.Y - nearest * line.Y);
}

// These give how far a point lies outside the ink; negative inside it.

double OutsideArrow(Vector point) {
  constexpr double kHalfStroke = 0.13;
  constexpr Vector kTail{-0.75, 0};
  constexpr Vector kTip{0.75, 0};
  constexpr Vector kBarb{0.15, 0.6};
  const Vector mirrored{point.X, std::abs(point.Y)};
  return std::min(DistanceToLine(point, kTail, kTip), DistanceToLine(mirrored, kBarb, kTip)) - kHalfStroke;
}

double OutsideCheckMark(Vector point) {
  constexpr double kHalfStroke = 0.15;
  constexpr Vector kLeft{-0.7, 0.05};
  constexpr Vector kCorner{-0.25, 0.55};
  constexpr Vector kRight{0.7, -0.55};
  return std::min(DistanceToLine(point, kLeft, kCorner), DistanceToLine(point, kCorner, kRight)) - kHalfStroke;
}

double OutsideRingedChevronDown(Vector point) {
  constexpr double kRadius = 0.9;
  constexpr double kHalfRing = 0.06;
  constexpr double kHalfStroke = 0.09;
  constexpr Vector kTip{0, 0.26};
  constexpr Vector kWing{0.4, -0.14};
  const Vector mirrored{std::abs(point.X), point.Y};
  return std::min(std::abs(std::hypot(point.X, point.Y) - kRadius) - kHalfRing,
                  DistanceToLine(mirrored, kWing, kTip) - kHalfStroke);
}

double Outside(GlyphShape shape, Vector point) {
  if (shape == GlyphShape::ArrowRight) return OutsideArrow(point);
  if (shape == GlyphShape::CheckMark) return OutsideCheckMark(point);
  return OutsideRingedChevronDown({point.X, shape == GlyphShape::RingedChevronUp ? -point.Y : point.Y});
}

}  // namespace

void DrawGlyph(TCanvas& canvas, GlyphShape shape, POINT at, int size, TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  const double pixels_per_unit = size / 2.0;
  const auto centre_of = [&](int pixel) { return (pixel + 0.5) / pixels_per_unit - 1; };

  TBitmap bitmap(SIZE{size, size});
  bitmap.HasAlpha = true;
  int index = 0;
  for (RGBQUAD& pixel : bitmap.Pixels()) {
    const Vector point{centre_of(index % size), centre_of(index / size)};
    const double coverage = std::clamp(0.5 - Outside(shape, point) * pixels_per_unit, 0.0, 1.0);
    const auto covered = [&](int channel) { return static_cast<BYTE>(channel * coverage); };
    pixel = {covered(GetBValue(rgb)), covered(GetGValue(rgb)), covered(GetRValue(rgb)), covered(0xFF)};
    ++index;
  }
  bitmap.Draw(canvas, at);
}

}  // namespace bv
