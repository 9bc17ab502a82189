// An update bracket, or a write of several values, that lasts to the end of the scope.
#pragma once

#include "platform/core/Scope.h"

namespace bv {

// Opens something on a target now and closes it at the end of the scope. An error while closing passes on, unless
// another exception is already on its way.
template <class Config, class Calls>
class [[nodiscard]] ScopedOpening {
 public:
  explicit ScopedOpening(Config& config) : end_(Begin(config)) {}

 private:
  struct End {
    Config* Target;
    void operator()() const { Calls::Close(*Target); }
  };

  static End Begin(Config& config) {
    Calls::Open(config);
    return {&config};
  }

  ScopeExit<End> end_;
};

struct CacheCalls {
  static void Open(auto& config) { config.BeginCache(); }
  static void Close(auto& config) { config.EndCache(); }
};

struct ChangeCalls {
  static void Open(auto& config) { config.BeginChange(); }
  static void Close(auto& config) { config.EndChange(); }
};

// An update bracket, for anything with BeginCache and EndCache.
template <class Config>
class [[nodiscard]] UpdateBracket : public ScopedOpening<Config, CacheCalls> {
 public:
  using ScopedOpening<Config, CacheCalls>::ScopedOpening;
};

// A write of several values, for anything with BeginChange and EndChange: each file that it changes takes it as one
// change, saved once at the end, and a bracket around it holds it as any other. What was written before an error is
// saved as a bracket saves it.
template <class Config>
class [[nodiscard]] OneChange : public ScopedOpening<Config, ChangeCalls> {
 public:
  using ScopedOpening<Config, ChangeCalls>::ScopedOpening;
};

template <class Config>
UpdateBracket(Config&) -> UpdateBracket<Config>;
template <class Config>
OneChange(Config&) -> OneChange<Config>;

}  // namespace bv
