// Steps that must run however a scope is left.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/Callback.h"

namespace bv {

// Base of the classes whose objects have an identity.
class NonCopyable {
 public:
  NonCopyable(const NonCopyable&) = delete;
  NonCopyable& operator=(const NonCopyable&) = delete;

 protected:
  NonCopyable() = default;
  ~NonCopyable() = default;
};

// Runs `action` at the end of the scope. Its exception passes on, unless another one is already on its way.
template <class F>
class [[nodiscard]] ScopeExit : NonCopyable {
 public:
  explicit ScopeExit(F action) : action_(std::move(action)) {}
  // NOLINTNEXTLINE(bugprone-exception-escape): it is declared to throw, and never does during unwinding
  ~ScopeExit() noexcept(false) {
    if (dismissed_) return;
    if (std::uncaught_exceptions() > exceptions_) {
      IgnoreErrors(action_);
    } else {
      action_();
    }
  }

  void Dismiss() { dismissed_ = true; }

 private:
  F action_;
  int exceptions_ = std::uncaught_exceptions();
  bool dismissed_ = false;
};

// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue : NonCopyable {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

// The first step of a property setter: stores `value` and answers whether it differs from what was there.
template <class T, class U>
bool AssignIfChanged(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}

}  // namespace bv
