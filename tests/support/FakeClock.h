// A clock that moves only when it is told to, or slept on. It is the current clock while it lives.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Clock.h"

namespace bv::test {

class FakeClock final : public Clock {
 public:
  // Starts at the present, so that it agrees with the times of files just written.
  explicit FakeClock(TDateTime start = CurrentClock().Now()) : start_(start) {}

  std::uint32_t TickCount() const override { return kFirstTick + static_cast<std::uint32_t>(elapsed_); }
  TDateTime Now() const override { return start_ + static_cast<double>(elapsed_) / kMillisecondsPerDay; }
  void Sleep(std::uint32_t milliseconds) override {
    Advance(milliseconds);
    if (OnSleep) OnSleep();
  }

  void Advance(std::int64_t milliseconds) { elapsed_ += milliseconds; }
  std::int64_t Elapsed() const { return elapsed_; }

  // What happens while the code under test waits.
  std::function<void()> OnSleep;

 private:
  // Ten seconds before the tick count wraps around.
  static constexpr std::uint32_t kFirstTick = -10'000u;

  TDateTime start_;
  std::int64_t elapsed_ = 0;
  ScopedValue<Clock*> current_ = UseClock(*this);
};

}  // namespace bv::test
