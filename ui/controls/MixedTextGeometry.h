// The corners of a block of text that is turned and placed in a rectangle. Angles are in tenths of a degree,
// clockwise on the screen, unless they are said to be radians.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Win32.h"

namespace bv {

struct FloatPoint {
  long double X = 0;
  long double Y = 0;
};

// The top left, top right, bottom right and bottom left corner of the block before it was turned.
using Quad = std::array<FloatPoint, 4>;

// Start is left or top, End is right or bottom. Any other number is the centre too.
enum class BlockAlignment : int { Start = 0, End = 1, Center = 2 };

inline constexpr int kFullTurn = 3600;
inline constexpr int kQuarterTurn = kFullTurn / 4;

// From 0 to kFullTurn - 1.
constexpr int NormalizeAngle(int angle) { return (angle % kFullTurn + kFullTurn) % kFullTurn; }

Quad QuadFromRect(const RECT& rect);

// Of the length 1; (0, 0) stays as it is.
FloatPoint NormalizeVector(FloatPoint vector);
// The radians a for which `point` is a multiple of (sin a, cos a); 0 for (0, 0).
long double AngleOf(FloatPoint point);
// About the origin, in the sense of AngleOf.
FloatPoint RotatePoint(FloatPoint point, long double radians);
// For RotatePoint, which turns the other way.
long double TenthsToRadians(int angle);
// About the origin.
Quad RotateQuad(Quad quad, int angle);

// Moves `quad` so that the box around it is aligned in `rect`.
Quad AlignQuad(Quad quad, const RECT& rect, BlockAlignment horizontal, BlockAlignment vertical);

// The whole pixels by which `point` lies outside `rect`, those across and those down added.
int PointOvershoot(FloatPoint point, const RECT& rect);
// The sum of the squares of the corners' overshoots.
std::int64_t QuadOvershoot(const Quad& quad, const RECT& rect);

}  // namespace bv
