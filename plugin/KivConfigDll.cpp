#include "plugin/KivConfigDll.h"

#include "plugin/KivConfigNatDll.h"

namespace bv {

TKivConfigDll::TKivConfigDll() { Store = &Create<TKivConfigNatDll>(*this); }

}  // namespace bv
