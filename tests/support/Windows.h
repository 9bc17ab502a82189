// Drives real windows as a user would, under a plain message loop like a host's.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/windowing/Form.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/Timer.h"

namespace bv::test {

// Dispatches messages until the queue is empty.
void Pump();

// Dispatches messages until `condition` holds. Returns false when it still does not after a minute.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Asks `condition` every few milliseconds, dispatching no messages, until it holds. Returns false when it still does
// not after a minute.
[[nodiscard]] bool PollUntil(const std::function<bool()>& condition);

// Shows a form, and returns when it is the foreground window and has been painted.
void ShowAndWait(TForm& form);

// Types a key into the focused window through Windows' input queue, and dispatches the messages. `shift` holds the
// modifier keys to keep down meanwhile.
void PressKey(WORD key, TShiftState shift = {});

// Where Windows reports the mouse now.
POINT CursorPos();

// Moves the real mouse to a point of the screen or of a control's client area, and dispatches messages until Windows
// reports it there. ClickAt then presses and releases a button there.
void MoveMouseTo(POINT screen_point);
void MoveMouse(TControl& control, POINT at);
void ClickAt(TControl& control, POINT at, MouseButton button = MouseButton::Left, TShiftState shift = {});
void ClickOn(TControl& control);

// Queues one event of the real mouse, given by its MOUSEEVENTF_ flags. It brings its own position, because on a loaded
// machine a late report of an earlier move may take the mouse back.
void MouseEventAt(POINT screen_point, DWORD flags);

// Rests the mouse on a control until a new hint is shown, which stays until the mouse leaves.
THintWindow& HoverForHint(TControl& control);

std::wstring ClipboardText();

// What the screen shows of a whole window, or of its client area, once pending painting is done.
TBitmap CaptureWindow(HWND window);
TBitmap CaptureClient(TControl& control);

// The controls of the class T at any depth below `parent`.
template <class T>
std::vector<T*> ControlsOf(TControl& parent) {
  std::vector<T*> found;
  for (TControl* child : parent.Children()) {
    if (T* match = dynamic_cast<T*>(child)) found.push_back(match);
    for (T* below : ControlsOf<T>(*child)) found.push_back(below);
  }
  return found;
}

// Plays the user of the next modal form: runs `action` once when it is shown. A form that is still open afterwards,
// or whose action threw, is ended with mrCancel, so a failing test does not hang. Fails the test when no form came.
// A nested modal form needs a second WhenModal, made inside the action.
class WhenModal : NonCopyable {
 public:
  explicit WhenModal(std::function<void(TForm&)> action);
  ~WhenModal();

 private:
  void Look();

  std::function<void(TForm&)> action_;
  std::vector<TForm*> modal_before_;
  TTimer timer_;
};

}  // namespace bv::test
