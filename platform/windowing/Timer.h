// An event that fires at intervals, through the message loop.
#pragma once

#include "platform/core/Component.h"
#include "platform/windowing/Window.h"

namespace bv {

class TTimer : public TComponent {
 public:
  // Disabled, with an interval of one second. `id` is the number that its WM_TIMER messages carry.
  explicit TTimer(UINT_PTR id = 1);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // In milliseconds. A change starts the interval anew.
  int Interval() const { return interval_; }
  void SetInterval(int interval);

  TNotifyEvent OnTimer;

 private:
  LRESULT WndProc(const Message& message);
  void Apply();

  UINT_PTR id_;
  int interval_ = 1000;
  bool enabled_ = false;
  Window window_;
};

}  // namespace bv
