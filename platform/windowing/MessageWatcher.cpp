#include "platform/windowing/MessageWatcher.h"

#include "platform/core/Exception.h"
#include "platform/windowing/Form.h"

namespace bv {
namespace {

// Every library built from this code has this number, so that the idle ticks of two do not wake each other for ever.
constexpr UINT_PTR kIdleTimerId = 0x1D1E;

bool IsIdleTick(const MSG& message) { return message.message == WM_TIMER && message.wParam == kIdleTimerId; }

// The form on which a window of another library lies; null for our own windows and for those on no form.
TForm* FormAroundForeignWindow(HWND window) {
  if (Window::ControlOf(window)) return nullptr;
  while (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) {
    window = GetParent(window);
    if (TControl* control = Window::ControlOf(window)) return control->ParentForm();
  }
  return nullptr;
}

bool ForeignWindowWants(const MSG& key_down) {
  const auto key = static_cast<WORD>(key_down.wParam);
  const LRESULT code = SendMessageW(key_down.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&key_down));
  return code & (DLGC_WANTALLKEYS | (key == VK_TAB ? DLGC_WANTTAB : 0) | (IsArrowKey(key) ? DLGC_WANTARROWS : 0));
}

}  // namespace

MessageWatcher::MessageWatcher() : idle_timer_(kIdleTimerId) {
  idle_timer_.SetInterval(USER_TIMER_MINIMUM);
  idle_timer_.OnTimer = [this](TComponent&) { Idle(); };
}

void MessageWatcher::Start() {
  if (hook_) return;
  hook_.Reset(SetWindowsHookExW(WH_GETMESSAGE, Hook, nullptr, GetCurrentThreadId()));
  if (!hook_) RaiseLastOSError();
}

LRESULT CALLBACK MessageWatcher::Hook(int code, WPARAM removal, LPARAM message) noexcept {
  if (code == HC_ACTION && (removal & PM_REMOVE)) {
    try {
      Application().Messages().Inspect(*reinterpret_cast<MSG*>(message));
    } catch (...) {
      Application().HandleException(std::current_exception());
    }
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

void MessageWatcher::Inspect(MSG& message) {
  Application().CheckMinimized();
  if (OnIdle && !IsIdleTick(message)) idle_timer_.SetEnabled(true);

  const auto key = static_cast<WORD>(message.wParam);
  if (message.message != WM_KEYDOWN || !IsDialogKey(key)) return;
  // An open menu or drop-down list holds the mouse, and the keys are its own although they go to the focused window.
  if (GetCapture()) return;
  TForm* form = FormAroundForeignWindow(message.hwnd);
  if (!form || ForeignWindowWants(message)) return;
  // A key that has moved the focus must not also be typed into the window that had it.
  const HWND focus = GetFocus();
  if (form->CMDialogKey(key, KeyboardShiftState()) || GetFocus() != focus) message.message = WM_NULL;
}

void MessageWatcher::Idle() {
  idle_timer_.SetEnabled(false);
  bool done = true;
  Fire(OnIdle, Application(), done);
  if (!done) idle_timer_.SetEnabled(true);
}

}  // namespace bv
