// The one source of the time and of waiting, so that a test can move time instead of sitting it out.
#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/core/Scope.h"

namespace bv {

class Clock : NonCopyable {
 public:
  // Milliseconds since some start; wraps around.
  virtual std::uint32_t TickCount() const = 0;
  // The local date and time.
  virtual TDateTime Now() const = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

 protected:
  ~Clock() = default;
};

// Windows' clock, unless another one has been put in its place.
Clock& CurrentClock();

// Makes `clock` the current clock for as long as the result lives.
ScopedValue<Clock*> UseClock(Clock& clock);

}  // namespace bv
