// Finds the picture under a point of laid-out HTML.
#pragma once

#include "platform/html/HtmlLayout.h"

namespace bv {

inline constexpr int kNoPicture = -1;

// The number, from 0 and among the pictures that have a size, of the first item whose right and bottom edges reach
// the point. kNoPicture when that item is no picture, when there is none, and for a null layout.
int HtmlPictureAt(int x, int y, const THtmlLayout* layout);

}  // namespace bv
