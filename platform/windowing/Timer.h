// An event that fires at intervals, through the message loop.
#pragma once

#include "platform/core/Component.h"
#include "platform/windowing/Window.h"

namespace bv {

class TTimer : public TComponent {
 public:
  // Disabled, with an interval of one second.
  TTimer();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // In milliseconds. A change starts the interval anew.
  int Interval() const { return interval_; }
  void SetInterval(int interval);

  // Whether `message` is a tick of this timer.
  bool IsTick(const MSG& message) const { return message.message == WM_TIMER && message.hwnd == window_.Handle(); }

  TNotifyEvent OnTimer;

 private:
  LRESULT WndProc(const Message& message);
  void Apply();

  int interval_ = 1000;
  bool enabled_ = false;
  Window window_;
};

}  // namespace bv
