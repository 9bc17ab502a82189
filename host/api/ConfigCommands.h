// The host's side of CallConfig.
#pragma once

#include "config/store/KivConfig.h"
#include "host/StandIn.h"

namespace bv::host {

// Carries out a command and returns its result. Throws for an unknown code and for an answer that is too long.
int Execute(const Command& command, TKivConfig& config);

}  // namespace bv::host
