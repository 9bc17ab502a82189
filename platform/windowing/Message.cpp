#include "platform/windowing/Message.h"

namespace bv {
namespace {

bool IsDown(int key) { return GetKeyState(key) < 0; }

MouseButton ButtonOf(UINT id) {
  if (id >= WM_LBUTTONDOWN && id <= WM_LBUTTONDBLCLK) return MouseButton::Left;
  if (id >= WM_RBUTTONDOWN && id <= WM_RBUTTONDBLCLK) return MouseButton::Right;
  if (id >= WM_MBUTTONDOWN && id <= WM_MBUTTONDBLCLK) return MouseButton::Middle;
  return MouseButton::None;
}

}  // namespace

TShiftState KeyboardShiftState() {
  TShiftState shift;
  shift.Set(ShiftKey::Shift, IsDown(VK_SHIFT));
  shift.Set(ShiftKey::Alt, IsDown(VK_MENU));
  shift.Set(ShiftKey::Ctrl, IsDown(VK_CONTROL));
  return shift;
}

MouseEvent MouseEvent::From(const Message& message) {
  const UINT id = message.Id;
  TShiftState shift;
  shift.Set(ShiftKey::Shift, message.WParam & MK_SHIFT);
  shift.Set(ShiftKey::Alt, IsDown(VK_MENU));
  shift.Set(ShiftKey::Ctrl, message.WParam & MK_CONTROL);
  shift.Set(ShiftKey::LeftButton, message.WParam & MK_LBUTTON);
  shift.Set(ShiftKey::RightButton, message.WParam & MK_RBUTTON);
  shift.Set(ShiftKey::DoubleClick, id == WM_LBUTTONDBLCLK || id == WM_RBUTTONDBLCLK || id == WM_MBUTTONDBLCLK);
  return {ButtonOf(id), shift, message.Point()};
}

}  // namespace bv
