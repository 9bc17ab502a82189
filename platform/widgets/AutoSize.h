// The rule that the controls which size themselves to their content share.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

// The size of the content, except for an extent that the alignment decides: that stays as it is given.
constexpr SIZE AutoSized(SIZE content, SIZE given, TAlign align) {
  const bool fills_width = align == alTop || align == alBottom || align == alClient;
  const bool fills_height = align == alLeft || align == alRight || align == alClient;
  return {fills_width ? given.cx : content.cx, fills_height ? given.cy : content.cy};
}

}  // namespace bv
