// The numbers by which mouse cursors are known.
#pragma once

namespace bv {

// Positive numbers are slots for the library's own cursors (see TScreen::SetCursorSlot).
enum TCursor : int { crDefault = 0, crHandPoint = -1, crSizeWE = -2 };

}  // namespace bv
