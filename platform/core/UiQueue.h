// The queue through which a worker thread has a call run on the user-interface thread, the one that started the module.
#pragma once

#include <functional>

#include "platform/core/Win32.h"

namespace bv {

void StartUiQueue();
void EndUiQueue();

// Runs `call` on the user-interface thread and waits for it; its exception is thrown here. On that thread itself the
// call is made at once.
void Synchronize(const std::function<void()>& call);

// Runs the queued calls; returns whether there were any. User-interface thread only.
bool CheckSynchronize();

// Waits until `object` is signalled and runs queued calls meanwhile, so that the worker waited for cannot be stuck
// in Synchronize. User-interface thread only.
void WaitRunningQueue(HANDLE object);

// Sets what a worker calls, on its own thread, after queueing a call. It must see to it that CheckSynchronize runs.
// Once this returns, the previous handler is not running and never runs again.
void SetWakeMainThread(std::function<void()> wake);

}  // namespace bv
