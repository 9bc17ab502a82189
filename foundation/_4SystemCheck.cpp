// The part of _4System.h that runs when the library is loaded.
#include "foundation/UnicodeHelper.h"
#include "foundation/_4System.h"
#include "platform/windowing/Application.h"

namespace bv {
namespace {

[[noreturn]] void RefuseToRun(std::wstring_view reason) {
  MessageBoxWide(Application().Handle(), reason, L"VELTRIX-CODEXON", MB_OK | MB_ICONERROR);
  Application().Terminate();
  ExitProcess(0);
}

}  // namespace

void CheckSystemRequirements() {
  if (!IsWin2000OrLater()) {
    RefuseToRun(L"You need a newer Version of the Windows Operation System\r\nto run VELTRIX-CODEXON");
  }
  if (!IEVersionAtLeast(L"5.0")) {
    RefuseToRun(
        L"You need a newer Version of Internet Explorer installed\r\nto this operating system to run VELTRIX-CODEXON");
  }
}

}  // namespace bv
