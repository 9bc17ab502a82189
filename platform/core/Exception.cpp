#include "platform/core/Exception.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {

Exception::Exception(std::wstring_view message) : std::runtime_error(WideToAnsi(message)) {}

EOSError::EOSError(std::uint32_t error_code)
    : Exception(Concat({L"Systemfehler. Code: ", IntToStr(error_code), L".", kLineBreak, SysErrorMessage(error_code)})),
      ErrorCode(error_code) {}

void RaiseLastOSError() {
  // Read before the exception is allocated, which may change it.
  const DWORD error = GetLastError();
  throw EOSError(error);
}

void RaiseListIndexError(int index) {
  throw EListError(Concat({L"Listenindex überschreitet das Maximum (", IntToStr(index), L")"}));
}

}  // namespace bv
