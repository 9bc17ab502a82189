// The one list of errors that have followed from one another.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Module.h"

namespace bv {

struct TBVErrorCascade {
  std::vector<std::unique_ptr<std::exception>> Items;
  int Level = 0;
};

inline constinit Global<TBVErrorCascade> ErrorCascade;

inline void StartErrorCascade() { ErrorCascade.Create(); }
inline void EndErrorCascade() { ErrorCascade.Destroy(); }

}  // namespace bv
