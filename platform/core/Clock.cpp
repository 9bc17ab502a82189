#include "platform/core/Clock.h"

namespace bv {
namespace {

class WindowsClock final : public Clock {
 public:
  std::uint32_t TickCount() const override { return GetTickCount(); }

  TDateTime Now() const override {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return SystemTimeToDateTime(now);
  }

  void Sleep(std::uint32_t milliseconds) override { ::Sleep(milliseconds); }
};

constinit WindowsClock windows_clock;
constinit Clock* current_clock = &windows_clock;

}  // namespace

Clock& CurrentClock() { return *current_clock; }

ScopedValue<Clock*> UseClock(Clock& clock) { return {current_clock, &clock}; }

}  // namespace bv
