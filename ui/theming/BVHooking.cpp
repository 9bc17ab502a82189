#include "ui/theming/BVHooking.h"

#include <algorithm>
#include <vector>

#include "foundation/BVException.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {
namespace {

// An entry of the import address table: every call of the import, direct or through a thunk, reads it.
using ImportSlot = void**;

struct ImportHook {
  ImportSlot Slot;
  void* Previous;
};

constinit Global<std::vector<ImportHook>> ImportHooks;

template <class T>
T* InThisModule(DWORD relative_address) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(ThisModule()) + relative_address);
}

// Null when this module does not import the function by its name.
ImportSlot FindImport(std::string_view module_name, std::string_view function_name) {
  const auto& headers = *InThisModule<const IMAGE_NT_HEADERS>(InThisModule<const IMAGE_DOS_HEADER>(0)->e_lfanew);
  const DWORD imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (const auto* library = InThisModule<const IMAGE_IMPORT_DESCRIPTOR>(imports); library->Name != 0; ++library) {
    if (!SameText(InThisModule<const char>(library->Name), module_name)) continue;
    const auto* names = InThisModule<const IMAGE_THUNK_DATA>(library->OriginalFirstThunk);
    for (int i = 0; names[i].u1.AddressOfData != 0; ++i) {
      if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal)) continue;
      const char* name = InThisModule<const char>(names[i].u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name));
      if (name == function_name) return InThisModule<void*>(library->FirstThunk) + i;
    }
  }
  return nullptr;
}

// Returns Windows' error number.
DWORD WriteSlot(ImportSlot slot, void* address) {
  DWORD protection = 0;
  if (!VirtualProtect(static_cast<void*>(slot), sizeof *slot, PAGE_READWRITE, &protection)) return GetLastError();
  *slot = address;
  VirtualProtect(static_cast<void*>(slot), sizeof *slot, protection, &protection);
  return ERROR_SUCCESS;
}

DWORD Redirect(ImportSlot slot, void* new_address, void*& previous) {
  if (!slot) return ERROR_PROC_NOT_FOUND;
  // A second hook would take the first one for the system's function.
  if (std::ranges::count(*ImportHooks, slot, &ImportHook::Slot) > 0) return ERROR_ALREADY_EXISTS;
  const ImportHook hook{slot, *slot};
  if (const DWORD error = WriteSlot(slot, new_address)) return error;
  previous = hook.Previous;
  ImportHooks->push_back(hook);
  return ERROR_SUCCESS;
}

}  // namespace

void HookImport(std::string_view module_name, std::string_view function_name, void* new_address, void*& previous) {
  const DWORD error = Redirect(FindImport(module_name, function_name), new_address, previous);
  const std::wstring name = AnsiToWide(function_name);
  DebugTrace(error == ERROR_SUCCESS ? name + L" hooked ..." : name + L" hooking error - " + SysErrorMessage(error));
}

void StartHooking() { ImportHooks.Create(); }

void EndHooking() {
  for (const ImportHook& hook : *ImportHooks) WriteSlot(hook.Slot, hook.Previous);
  ImportHooks.Destroy();
}

}  // namespace bv
