// What Windows calls when it loads and unloads the library.
#include "platform/core/Callback.h"
#include "plugin/Layer.h"
#include "plugin/PluginMain.h"
#include "plugin/library/CompilerRuntime.h"

namespace bv {
namespace {

constinit const Layer kLibrary{&kPluginLayer, {&kMainModule, 1}};

// Windows also reports the unloading of a library whose start has failed.
constinit bool started = false;

void EmptyDllProc(DWORD /*reason*/) {}

void Start() {
  StartModules(kLibrary);
  if (DllProc) return;
  DllProc = EmptyDllProc;
  DllProc(DLL_PROCESS_ATTACH);
}

bool LibraryEntry(DWORD reason, bool process_exits) {
  if (reason == DLL_PROCESS_ATTACH) return started = IgnoreErrors(Start);
  // When the process exits its other threads are gone, and the host may be: nothing is safe to do, nor needed.
  if (process_exits) return true;
  if (started) IgnoreErrors([reason] { DllProc(reason); });
  if (reason == DLL_THREAD_DETACH) ReleaseRuntimeOfThread();
  if (reason == DLL_PROCESS_DETACH) {
    if (started) EndModules(kLibrary);
    ReleaseRuntime();
  }
  return true;
}

}  // namespace
}  // namespace bv

extern "C" BOOL WINAPI DllMain(HINSTANCE /*library*/, DWORD reason, void* reserved) {
  return bv::LibraryEntry(reason, reason == DLL_PROCESS_DETACH && reserved != nullptr);
}
