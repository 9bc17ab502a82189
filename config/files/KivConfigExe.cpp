#include "config/files/KivConfigExe.h"

#include "config/files/KivConfigNat.h"

namespace bv {

TKivConfigExe::TKivConfigExe() {
  Store = &Create<TKivConfigNat>(*this);
  TKivConfig::SetKorrinIstRunning(false);
}

}  // namespace bv
