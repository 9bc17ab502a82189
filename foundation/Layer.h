// The modules of foundation/ that have work to do when the library is loaded or unloaded.
#pragma once

#include "platform/core/Module.h"

namespace bv {

extern const Layer kFoundationLayer;

}  // namespace bv
