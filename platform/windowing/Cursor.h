// The numbers by which mouse cursors are known.
#pragma once

namespace bv {

// Positive numbers are slots for the library's own cursors (see TScreen::SetCursorSlot).
enum TCursor : int { crDefault = 0, crArrow = -1, crHourGlass = -2, crHandPoint = -3, crSizeWE = -4 };

}  // namespace bv
