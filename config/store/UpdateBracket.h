// An update bracket that lasts to the end of the scope.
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

}  // namespace bv
