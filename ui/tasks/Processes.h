// Ending other processes, and the rights of this one.
#pragma once

#include <cstdint>

#include "platform/core/Win32.h"

namespace bv {

enum class CloseOutcome : std::uint8_t { Failed = 0, Closed = 1, Killed = 2 };

// Asks the process's top-level windows to close, and kills it, with exit code 0, when it has not ended after
// `time_limit` milliseconds. One that had ended before counts as closed. Fails for this very process.
CloseOutcome CloseOrKillProcess(DWORD process_id, DWORD time_limit);

// Whether the calling thread acts as a member of the local Administrators group.
bool IsAdministrator();

}  // namespace bv
