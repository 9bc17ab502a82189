#include "platform/windowing/Timer.h"

#include "platform/core/Exception.h"

namespace bv {

TTimer::TTimer(UINT_PTR id) : id_(id), window_([this](const Message& message) { return WndProc(message); }) {}

void TTimer::SetEnabled(bool enabled) {
  if (AssignIfChanged(enabled_, enabled)) Apply();
}

void TTimer::SetInterval(int interval) {
  if (AssignIfChanged(interval_, interval)) Apply();
}

void TTimer::Apply() {
  if (!enabled_) {
    if (window_.Handle()) KillTimer(window_.Handle(), id_);
    return;
  }
  if (!window_.Handle()) window_.Create({.Parent = HWND_MESSAGE});
  if (!SetTimer(window_.Handle(), id_, interval_, nullptr)) RaiseLastOSError();
}

LRESULT TTimer::WndProc(const Message& message) {
  if (message.Id != WM_TIMER) return window_.Default(message);
  if (enabled_) Fire(OnTimer, *this);
  return 0;
}

}  // namespace bv
