// Starts the foundation and exits with 42. Given "--dep", it exits with 1 if the start has switched data execution
// prevention on. Given a file, it replaces that for ever, with a megabyte of "a" and two megabytes of "b" in turn,
// and after an attempt that found the file taken pauses as a writer that waits for it would.
#include <string>

#include "foundation/Layer.h"
#include "foundation/SafeFileReplace.h"
#include "platform/core/Win32.h"

static bool HasDep() {
  using Query = BOOL(WINAPI*)(HANDLE process, DWORD * flags, BOOL * permanent);
  const auto query = bv::FindExport<Query>(GetModuleHandleW(L"kernel32.dll"), "GetProcessDEPPolicy");
  DWORD flags = 0;
  BOOL permanent = FALSE;
  return query(GetCurrentProcess(), &flags, &permanent) && flags != 0;
}

int wmain(int argc, wchar_t** argv) {
  const bool had_dep = HasDep();
  bv::StartModules(bv::kFoundationLayer);
  if (argc > 1 && std::wstring(argv[1]) == L"--dep") return !had_dep && HasDep();
  if (argc > 1) {
    const std::string contents[] = {std::string(1 << 20, 'a'), std::string(2 << 20, 'b')};
    // Two writers that retried at once would each take the file from the other just before its swap, and so could go
    // on for minutes without either getting through.
    constexpr DWORD kPauseMs = 1;
    for (unsigned saved = 0;;) {
      if (bv::TryReplaceFile(argv[1], contents[saved % 2])) {
        ++saved;
      } else {
        Sleep(kPauseMs);
      }
    }
  }
  bv::EndModules(bv::kFoundationLayer);
  return 42;
}
