/*
 * Turns the corners of a block about the origin, moves them into place in a rectangle and scores
 * how far they stick out. Turning has to come before aligning, because alignment works on the
 * upright box around the turned corners. Points are turned by way of their length and their angle
 * from the downward y axis.
 */
#include "ui/controls/MixedTextGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv {
namespace {

long double Length(FloatPoint vector) { return std::sqrt(vector.X * vector.X + vector.Y * vector.Y); }

void AlignAlong(long double FloatPoint::*axis, Quad& quad, long double start, long double end,
                BlockAlignment alignment) {
  // A box from 10 to 30 in a range from 0 to 100 is -10 from the start and 70 from the end, so
  // centring moves it by 30, to 40 to 60. A box larger than the range sticks out equally at both
  // ends when centred.
  const auto [first, last] = std::ranges::minmax(quad, {}, axis);
  const long double to_start = start - first.*axis;
  const long double to_end = end - last.*axis;
  long double distance = (to_start + to_end) / 2;
  if (alignment == BlockAlignment::Start) distance = to_start;
  if (alignment == BlockAlignment::End) distance = to_end;
  for (FloatPoint& corner : quad) corner.*axis += distance;
}

int Overshoot(long double value, long double start, long double end) {
  // The casts cut off fractions, so less than a whole pixel outside counts as 0.
  return (value < start ? static_cast<int>(start - value) : 0) + (value > end ? static_cast<int>(value - end) : 0);
}

}  // namespace

Quad QuadFromRect(const RECT& rect) {
  const long double left = rect.left;
  const long double top = rect.top;
  const long double right = rect.right;
  const long double bottom = rect.bottom;
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

FloatPoint NormalizeVector(FloatPoint vector) {
  const long double length = Length(vector);
  return length == 0 ? vector : FloatPoint{vector.X / length, vector.Y / length};
}

long double AngleOf(FloatPoint point) {
  const auto [x, y] = NormalizeVector(point);
  if (x == 0 && y == 0) return 0;
  // Rounding can push y slightly past 1, where acos has no result. The arc cosine covers only half
  // a turn, and the sign of x picks the half: (1, 0) gives pi / 2 and (-1, 0) gives -pi / 2.
  const long double angle = std::acos(std::clamp(y, -1.0L, 1.0L));
  return x < 0 ? -angle : angle;
}

FloatPoint RotatePoint(FloatPoint point, long double radians) {
  // Keeps unturned points exact, free of rounding by the sine and cosine.
  if (radians == 0) return point;
  const long double length = Length(point);
  const long double angle = radians + AngleOf(point);
  return {length * std::sin(angle), length * std::cos(angle)};
}

// 900 gives -pi / 2, which turns (1, 0) into (0, 1): from right to down, clockwise on a screen
// whose y axis points down.
long double TenthsToRadians(int angle) { return -2 * std::numbers::pi_v<long double> * angle / kFullTurn; }

Quad RotateQuad(Quad quad, int angle) {
  for (FloatPoint& corner : quad) corner = RotatePoint(corner, TenthsToRadians(angle));
  return quad;
}

Quad AlignQuad(Quad quad, const RECT& rect, BlockAlignment horizontal, BlockAlignment vertical) {
  AlignAlong(&FloatPoint::X, quad, rect.left, rect.right, horizontal);
  AlignAlong(&FloatPoint::Y, quad, rect.top, rect.bottom, vertical);
  return quad;
}

int PointOvershoot(FloatPoint point, const RECT& rect) {
  return Overshoot(point.X, rect.left, rect.right) + Overshoot(point.Y, rect.top, rect.bottom);
}

std::int64_t QuadOvershoot(const Quad& quad, const RECT& rect) {
  std::int64_t sum = 0;
  for (const FloatPoint corner : quad) {
    const std::int64_t overshoot = PointOvershoot(corner, rect);
    // Squaring makes one corner far out weigh more than several slightly out. 64 bits are needed,
    // as an overshoot of 50,000 already squares to 2,500,000,000.
    sum += overshoot * overshoot;
  }
  return sum;
}

}  // namespace bv
