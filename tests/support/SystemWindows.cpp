/*
 * Waits with a timer for a menu or dialog of the current thread and runs an action on it. The
 * timer's messages are dispatched by the window's own modal loop, so Look runs while the code that
 * opened the window is still blocked. It goes on ticking after the action, to close a window that
 * stays.
 */
#include "tests/support/SystemWindows.h"

#include <doctest.h>

#include <utility>

namespace bv::test {
namespace {

constexpr DWORD kPatience = 60'000;
constexpr int kPollInterval = 10;

HWND FindShown(const wchar_t* window_class) {
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, window_class, nullptr))) {
    if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) break;
  }
  return window;
}

}  // namespace

WhenShown::WhenShown(const wchar_t* window_class, std::function<void(HWND)> action)
    : window_class_(window_class), action_(std::move(action)) {
  timer_.OnTimer = [this](TComponent&) { Look(); };
  timer_.SetInterval(kPollInterval);
  timer_.SetEnabled(true);
}

// Look empties action_ when it runs it, so one still set means that no window came.
WhenShown::~WhenShown() { CHECK_MESSAGE(!action_, "no such window was shown"); }

void WhenShown::Look() {
  const HWND window = FindShown(window_class_);
  if (!window) return;
  if (action_) {
    acted_at_ = GetTickCount();
    // Emptied before the call, so a tick during the action cannot start it again.
    CHECK_NOTHROW(std::exchange(action_, nullptr)(window));
  } else if (GetTickCount() - acted_at_ > kPatience) {
    FAIL_CHECK("the window stayed open");
    EndMenu();
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  }
}

void QueueKeys(std::initializer_list<WORD> keys) {
  for (const WORD key : keys) {
    // Without this flag, the arrows, Home, Delete and their neighbours would count as keys of the
    // numeric keypad.
    const DWORD extended = (key >= VK_PRIOR && key <= VK_DELETE) ? KEYEVENTF_EXTENDEDKEY : 0;
    const auto scan_code = static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    keybd_event(static_cast<BYTE>(key), scan_code, extended, 0);
    keybd_event(static_cast<BYTE>(key), scan_code, extended | KEYEVENTF_KEYUP, 0);
  }
}

}  // namespace bv::test
