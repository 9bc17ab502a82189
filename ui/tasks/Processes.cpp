#include "ui/tasks/Processes.h"

#include "platform/core/Handle.h"

namespace bv {
namespace {

BOOL CALLBACK CloseProcessWindow(HWND window, LPARAM process_id) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(process_id)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

CloseOutcome CloseOrKillProcess(DWORD process_id, DWORD time_limit) {
  if (process_id == GetCurrentProcessId()) return CloseOutcome::Failed;
  const UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, process_id));
  if (!process) return CloseOutcome::Failed;
  EnumWindows(CloseProcessWindow, static_cast<LPARAM>(process_id));
  if (WaitForSingleObject(process.Get(), time_limit) == WAIT_OBJECT_0) return CloseOutcome::Closed;
  return TerminateProcess(process.Get(), 0) ? CloseOutcome::Killed : CloseOutcome::Failed;
}

bool IsAdministrator() {
  alignas(SID) BYTE group[SECURITY_MAX_SID_SIZE];
  DWORD size = sizeof group;
  BOOL member = FALSE;
  return CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, group, &size) &&
         CheckTokenMembership(nullptr, group, &member) && member;
}

}  // namespace bv
