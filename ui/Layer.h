// The modules of ui/ that have work to do when the library is loaded or unloaded.
#pragma once

#include "platform/core/Module.h"

namespace bv {

extern const Layer kUiLayer;

}  // namespace bv
