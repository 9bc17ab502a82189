// Windows' own controls in their themed version 6, whatever the host program's manifest says.
#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Win32.h"

namespace bv {

// While it lives, new windows and common dialogs come from version 6. Where Windows lacks that, it does nothing.
class [[nodiscard]] ThemedControlsScope : NonCopyable {
 public:
  ThemedControlsScope();
  ~ThemedControlsScope();

 private:
  ULONG_PTR cookie_ = 0;
  bool active_ = false;
};

void EndThemedControls();

}  // namespace bv
