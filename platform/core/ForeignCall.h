// The guard around calls into other modules, whose faults and raised exceptions C++ cannot catch.
#pragma once

#include <functional>

#include "platform/core/Win32.h"

namespace bv {

// Runs `call` and returns true, or false when a structured exception left it. One that the foreign code handles itself
// goes unnoticed.
//
// No destructor of `call` runs in that case, so it must do no more than make the call and store the result; it must
// not throw. `inspect` sees the exception while the frames that raised it still exist; its own errors are ignored.
[[nodiscard]] bool TryForeignCall(const std::function<void()>& call,
                                  const std::function<void(const EXCEPTION_RECORD&)>& inspect = {}) noexcept;

}  // namespace bv
