/*
 * Shows forms, sends them real keyboard and mouse input, and copies their pixels. Input goes into
 * Windows' queue first and takes effect when Pump dispatches it, so the helpers that type or click
 * pump before they return. Waiting is done by asking a condition again and again, for up to
 * kPatience milliseconds. WhenModal works from a timer instead, because its caller is blocked in
 * the form's modal loop.
 */
#include "tests/support/Windows.h"

#include <doctest.h>

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Screen.h"
#include "tests/support/SystemWindows.h"

namespace bv::test {
namespace {

constexpr DWORD kPatience = 60'000;
constexpr DWORD kPollInterval = 10;

// Holds modifier keys down while it lives.
class HeldKeys : NonCopyable {
 public:
  explicit HeldKeys(TShiftState shift) : shift_(shift) { Type(0); }
  // Also runs when an exception leaves the scope, so no modifier stays down for later tests.
  ~HeldKeys() { Type(KEYEVENTF_KEYUP); }

 private:
  void Type(DWORD flags) const {
    if (shift_.Has(ShiftKey::Ctrl)) keybd_event(VK_CONTROL, 0, flags, 0);
    if (shift_.Has(ShiftKey::Shift)) keybd_event(VK_SHIFT, 0, flags, 0);
    if (shift_.Has(ShiftKey::Alt)) keybd_event(VK_MENU, 0, flags, 0);
  }

  TShiftState shift_;
};

TBitmap Capture(HWND window, const RECT& screen_rect) {
  // Pending messages may still move or change controls, so they come first; then whatever is still
  // invalid is painted at once, without waiting for WM_PAINT to be dispatched.
  Pump();
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Through the top-level window, whose pixels Wine keeps at hand; the display's follow some time later.
  const HWND top = GetAncestor(window, GA_ROOT);
  RECT top_rect;
  GetWindowRect(top, &top_rect);
  // DCX_WINDOW puts the origin at the corner of the frame, not of the client area, which is why
  // the window's rectangle is subtracted below.
  const HDC source = GetDCEx(top, nullptr, DCX_WINDOW | DCX_CACHE);
  const ScopeExit release([=] { ReleaseDC(top, source); });
  TBitmap picture(RectSize(screen_rect));
  // With the top-level window at (100, 50), a control at (130, 90) on the screen is read from (30,
  // 40).
  BitBlt(BitmapCanvas(picture).Handle(), 0, 0, picture.Width(), picture.Height(), source,
         screen_rect.left - top_rect.left, screen_rect.top - top_rect.top, SRCCOPY);
  return picture;
}

}  // namespace

void Pump() {
  // A timer that is always due would keep the queue from ever being empty.
  int ticks = 0;
  for (MSG message; ticks < 20 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (message.message == WM_TIMER) ++ticks;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool PumpUntil(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  for (Pump(); !condition(); Pump()) {
    // The unsigned difference stays right when the tick count wraps around to 0.
    if (GetTickCount() - start > kPatience) return false;
    // Wakes for a new message, or after the interval, so a condition that changes without any
    // message is noticed too.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
  }
  return true;
}

bool PollUntil(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > kPatience) return false;
    Sleep(kPollInterval);
  }
  return true;
}

void ShowAndWait(TForm& form) {
  form.Show();
  REQUIRE(PumpUntil([&] { return GetForegroundWindow() == form.Handle() || !SetForegroundWindow(form.Handle()); }));
  form.Update();
}

void PressKey(WORD key, TShiftState shift) {
  {
    // The block ends before Pump, so the modifier's release is already queued behind the key when
    // the messages are dispatched.
    const HeldKeys held(shift);
    QueueKeys({key});
  }
  Pump();
}

POINT CursorPos() {
  POINT position{};
  GetCursorPos(&position);
  return position;
}

void MoveMouseTo(POINT screen_point) {
  // A late report from the display may put the mouse back where it was.
  CHECK_MESSAGE(PumpUntil([&] {
                  // Set again on every pass, and compared only after pumping.
                  SetCursorPos(screen_point.x, screen_point.y);
                  Pump();
                  return CursorPos() == screen_point;
                }),
                "the mouse did not stay where it was put");
}

void MoveMouse(TControl& control, POINT at) { MoveMouseTo(control.ClientToScreen(at)); }

void MouseEventAt(POINT screen_point, DWORD flags) {
  constexpr int kFullScale = 0x10000;
  // Absolute positions run over 0x10000 units per axis. Aiming at the middle of a pixel keeps
  // rounding from hitting its neighbour: on a width of 1024 a pixel is 64 units, so pixel 0 gives
  // 32 and pixel 1 gives 96.
  const auto middle_of = [](int pixel, int pixels) { return MulDiv(2 * pixel + 1, kFullScale, 2 * pixels); };
  mouse_event(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, middle_of(screen_point.x, Screen().Width()),
              middle_of(screen_point.y, Screen().Height()), 0, 0);
}

void ClickAt(TControl& control, POINT at, MouseButton button, TShiftState shift) {
  const POINT target = control.ClientToScreen(at);
  MoveMouse(control, at);
  {
    const HeldKeys held(shift);
    const bool right = button == MouseButton::Right;
    MouseEventAt(target, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    MouseEventAt(target, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
  }
  // Whether two clicks of a test are a double click must not depend on the machine's speed.
  SetDoubleClickTime(1);
  // Longer than the double-click time just set, so the next click is a single one.
  Sleep(2);
  Pump();
}

void ClickOn(TControl& control) { ClickAt(control, {control.ClientWidth() / 2, control.ClientHeight() / 2}); }

THintWindow& HoverForHint(TControl& control) {
  HintPresenter& hints = Application().Hints();
  const ScopedValue at_once(hints.HintPause, 1);
  const ScopedValue for_ever(hints.HintHidePause, INT_MAX);
  hints.MouseOver(nullptr);
  REQUIRE(PumpUntil([&] {
    if (!hints.ShownWindow()) MoveMouse(control, {control.ClientWidth() / 2, control.ClientHeight() / 2});
    return hints.ShownWindow() != nullptr;
  }));
  return *hints.ShownWindow();
}

std::wstring ClipboardText() {
  // Opening fails while another window has the clipboard open, so it is tried again.
  REQUIRE(PumpUntil([] { return OpenClipboard(nullptr); }));
  const ScopeExit close([] { CloseClipboard(); });
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  // Declared after `close` and so run before it: the text is copied, then the memory unlocked,
  // then the clipboard closed.
  const ScopeExit unlock([=] { GlobalUnlock(data); });
  return std::wstring(TextAt(static_cast<const wchar_t*>(GlobalLock(data))));
}

TBitmap CaptureWindow(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return Capture(window, rect);
}

TBitmap CaptureClient(TControl& control) {
  return Capture(control.Handle(), RectAt(control.ClientToScreen({}), RectSize(control.ClientRect())));
}

WhenModal::WhenModal(std::function<void(TForm&)> action) : action_(std::move(action)) {
  // Forms that are modal already are not the awaited one. This lets a WhenModal made inside
  // another's action pass over the outer form.
  std::ranges::copy_if(Screen().Forms(), std::back_inserter(modal_before_), &TForm::InModalLoop);
  timer_.OnTimer = [this](TComponent&) { Look(); };
  timer_.SetInterval(kPollInterval);
  timer_.SetEnabled(true);
}

// Look disables the timer only once it has found a form.
WhenModal::~WhenModal() { CHECK_MESSAGE(!timer_.Enabled(), "no modal form was shown"); }

void WhenModal::Look() {
  const auto found = std::ranges::find_if(Screen().Forms(), [this](TForm* form) {
    return form->InModalLoop() && form->Visible() && std::ranges::count(modal_before_, form) == 0;
  });
  if (found == Screen().Forms().end()) return;
  // Stopped before the action, which may pump messages: another tick would find the same form and
  // run the action again.
  timer_.SetEnabled(false);
  // The action may free the form, so it is asked for again before the result is set.
  const Watch<TForm> form = *found;
  CHECK_NOTHROW(ShowAndWait(*form));
  CHECK_NOTHROW(action_(*form));
  if (form && form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
}

}  // namespace bv::test
