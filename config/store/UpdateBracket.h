// An update bracket, or a write of several values, that lasts to the end of the scope.
#pragma once

#include "platform/core/Scope.h"

namespace bv {

// For anything with BeginCache and EndCache. An error while the changes are written passes on, unless another
// exception is already on its way.
template <class Config>
class [[nodiscard]] UpdateBracket {
 public:
  explicit UpdateBracket(Config& config) : end_(Begin(config)) {}

 private:
  struct End {
    Config* Target;
    void operator()() const { Target->EndCache(); }
  };

  static End Begin(Config& config) {
    config.BeginCache();
    return {&config};
  }

  ScopeExit<End> end_;
};

// A write of several values that lasts to the end of the scope, for anything with BeginChange and EndChange: each file
// that it changes takes it as one change, saved once at the end, and a bracket around it holds it as any other. What
// was written before an error is saved as a bracket saves it. An error while the changes are written passes on, unless
// another exception is already on its way.
template <class Config>
class [[nodiscard]] OneChange {
 public:
  explicit OneChange(Config& config) : end_(Begin(config)) {}

 private:
  struct End {
    Config* Target;
    void operator()() const { Target->EndChange(); }
  };

  static End Begin(Config& config) {
    config.BeginChange();
    return {&config};
  }

  ScopeExit<End> end_;
};

}  // namespace bv
