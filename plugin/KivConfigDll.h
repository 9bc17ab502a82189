// The configuration object of a plug-in, whose settings live in the host.
#pragma once

#include "config/store/KivConfig.h"

namespace bv {

// It needs SetDllCallBackFunction before its first use.
class TKivConfigDll : public TKivConfig {
 public:
  TKivConfigDll();
};

}  // namespace bv
