// Windows' own header, and the few helpers that nearly every caller of it needs.
#pragma once

#include <windows.h>

#include <string>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name

namespace bv {

// The DLL or program that this code is linked into.
inline HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

// The full path of a loaded module; of the running program for null.
std::wstring ModuleFileName(HMODULE module);

// The export `name` of `module` as a pointer of the type `Function`; null when either is missing.
template <class Function>
Function FindExport(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Windows' text for an error number, without a final line break; empty when it has none.
std::wstring SysErrorMessage(DWORD error);

// One setting of the user's locale, such as LOCALE_STHOUSAND; empty when there is none.
std::wstring UserLocaleText(LCTYPE setting);

// What Windows reports about itself, read once.
const OSVERSIONINFOEXW& WindowsVersion();
bool IsWindowsAtLeast(DWORD major, DWORD minor);

}  // namespace bv
