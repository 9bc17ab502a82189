// Arithmetic on Windows' points, sizes and rectangles.
#pragma once

#include "platform/core/Win32.h"

constexpr bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
constexpr bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace bv {

constexpr int RectWidth(const RECT& rect) { return rect.right - rect.left; }
constexpr int RectHeight(const RECT& rect) { return rect.bottom - rect.top; }
constexpr SIZE RectSize(const RECT& rect) { return {RectWidth(rect), RectHeight(rect)}; }
constexpr POINT TopLeft(const RECT& rect) { return {rect.left, rect.top}; }

constexpr RECT RectAt(POINT origin, SIZE size) { return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy}; }
constexpr RECT Moved(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
constexpr RECT Shrunk(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }

// A rectangle of `size` in the middle of `area`.
constexpr RECT Centered(SIZE size, const RECT& area) {
  return RectAt({area.left + (RectWidth(area) - size.cx) / 2, area.top + (RectHeight(area) - size.cy) / 2}, size);
}

constexpr bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace bv
