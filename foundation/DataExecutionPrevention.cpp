#include "foundation/DataExecutionPrevention.h"

#include <string_view>

#include "platform/core/Win32.h"

namespace bv {
namespace {

using SetProcessDEPPolicyFunction = BOOL(WINAPI*)(DWORD flags);
constexpr DWORD kDepDisable = 0;
constexpr DWORD kDepEnable = 1;

constinit SetProcessDEPPolicyFunction set_process_dep_policy = nullptr;

bool MayHaveDepSwitch() {
  return IsWindowsAtLeast(5, 2) ||
         (IsWindowsAtLeast(5, 1) && std::wstring_view(WindowsVersion().szCSDVersion) == L"Service Pack 3");
}

}  // namespace

void LoadDEPFunctions() {
  if (set_process_dep_policy || !MayHaveDepSwitch()) return;
  // Every process has this library for all its life, so it need not be loaded or held.
  set_process_dep_policy =
      FindExport<SetProcessDEPPolicyFunction>(GetModuleHandleW(L"Kernel32.dll"), "SetProcessDEPPolicy");
}

bool SetDEPEnabled(bool enable) {
  LoadDEPFunctions();
  return set_process_dep_policy && set_process_dep_policy(enable ? kDepEnable : kDepDisable);
}

bool EnableProcessDEP() { return SetDEPEnabled(true); }

void InstallWideStringFixes() {
  if (ThisModule() == GetModuleHandleW(nullptr)) EnableProcessDEP();
}

}  // namespace bv
