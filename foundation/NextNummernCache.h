// The one number cache, which exists for as long as the library is loaded.
#pragma once

#include "foundation/_4Arrays.h"

namespace bv {

// Two maps from names to numbers, which the library itself neither reads nor fills.
struct TNextNummernCache {
  TMapStrToInt First;
  TMapStrToInt Second;
};

void StartNextNummernCache();
void EndNextNummernCache();

TNextNummernCache& NextNummernCache();

}  // namespace bv
