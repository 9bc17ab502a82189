// Keeps exceptions out of foreign frames: none may pass through Windows or a C library that calls back.
#pragma once

#include <exception>
#include <utility>

namespace bv {

// For callbacks whose caller waits for them (an enumeration, a parser): holds the first exception until control is
// back on our side.
class ExceptionRelay {
 public:
  // Returns false when `body` threw, or was skipped because an earlier one did.
  template <class F>
  bool Run(F&& body) noexcept {
    if (error_) return false;
    try {
      std::forward<F>(body)();
      return true;
    } catch (...) {
      error_ = std::current_exception();
      return false;
    }
  }

  // Throws the held exception, if any, and forgets it.
  void Rethrow() {
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

 private:
  std::exception_ptr error_;
};

// For steps whose failure changes nothing for the caller. Returns whether `body` ran to its end.
template <class F>
bool IgnoreErrors(F&& body) noexcept {
  return ExceptionRelay().Run(std::forward<F>(body));
}

}  // namespace bv
