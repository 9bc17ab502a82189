// What a Java virtual machine in the host's process needs: masked floating-point exceptions, and its options.
#pragma once

#include <cstdint>

#include "platform/core/StringList.h"

namespace bv {

// Starting masks the exceptions of the thread that loads the library, for good.
void StartJniGlobal();
void EndJniGlobal();

// Masks all six floating-point exceptions and keeps the control word's other bits. Returns the previous mask.
std::uint16_t MaskFpuExceptions();

// The host reads it through GetJniStrings.
TStringList& JniStrings();

}  // namespace bv
