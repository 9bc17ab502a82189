// The one list of objects that live until the library is unloaded.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Module.h"

namespace bv {

inline constinit Global<std::vector<std::unique_ptr<TComponent>>> GlobalObjects;

inline void StartGlobalObjects() { GlobalObjects.Create(); }
inline void EndGlobalObjects() { GlobalObjects.Destroy(); }

}  // namespace bv
