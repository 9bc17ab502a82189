// Window messages, and the mouse and keyboard events read from them.
#pragma once

#include <cstdint>

#include "platform/core/FlagSet.h"
#include "platform/core/Win32.h"

namespace bv {

struct Message {
  UINT Id;
  WPARAM WParam = 0;
  LPARAM LParam = 0;

  // The point that a mouse message carries.
  POINT Point() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
};

// Notices to a control that the mouse has come or gone. A notice that tells nothing new is ignored.
inline constexpr UINT CM_MOUSEENTER = 0xB013;
inline constexpr UINT CM_MOUSELEAVE = 0xB014;

enum class ShiftKey : std::uint8_t { Shift, Alt, Ctrl, LeftButton, RightButton, DoubleClick };
using TShiftState = FlagSet<ShiftKey>;

// The modifier keys that are down, as of the message being handled.
TShiftState KeyboardShiftState();

constexpr bool IsArrowKey(WORD key) { return key >= VK_LEFT && key <= VK_DOWN; }
// The keys that move about in a form or end it.
constexpr bool IsDialogKey(WORD key) {
  return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || IsArrowKey(key);
}

enum class MouseButton : std::uint8_t { None, Left, Right, Middle };

struct MouseEvent {
  MouseButton Button;  // None for a move
  TShiftState Shift;
  POINT At;  // in client coordinates

  // From a message of a move, a press or a release.
  static MouseEvent From(const Message& message);
};

}  // namespace bv
