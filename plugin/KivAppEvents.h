// The one object that stands for the catalogue application's events.
#pragma once

#include "platform/core/Module.h"

namespace bv {

class TKivAppEvents {};

inline constinit Global<TKivAppEvents> KivAppEvents;

inline void StartKivAppEvents() { KivAppEvents.Create(); }
inline void EndKivAppEvents() { KivAppEvents.Destroy(); }

}  // namespace bv
