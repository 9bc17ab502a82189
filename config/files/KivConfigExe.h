// The configuration object of a program that keeps its settings in files of its own.
#pragma once

#include "config/store/KivConfig.h"

namespace bv {

// It starts without files (see SetMainConfigFile) and as the viewer.
class TKivConfigExe : public TKivConfig {
 public:
  TKivConfigExe();
};

}  // namespace bv
