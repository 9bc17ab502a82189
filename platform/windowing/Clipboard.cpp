#include "platform/windowing/Clipboard.h"

#include <cstring>
#include <string>
#include <tuple>

#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/Handle.h"
#include "platform/core/Text.h"
#include "platform/windowing/Window.h"

namespace bv {
namespace {

// Clipboard viewers open it for a moment after every change.
constexpr int kOpenAttempts = 20;
constexpr int kPauseBetweenAttempts = 25;

void Open(HWND owner) {
  for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
    if (attempt == kOpenAttempts) RaiseLastOSError();
    CurrentClock().Sleep(kPauseBetweenAttempts);
  }
}

template <class Char>
void Put(UINT format, const std::basic_string<Char>& text) {
  const std::size_t size = (text.size() + 1) * sizeof(Char);
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) RaiseLastOSError();
  void* const locked = GlobalLock(memory.Get());
  if (!locked) RaiseLastOSError();
  std::memcpy(locked, text.c_str(), size);
  GlobalUnlock(memory.Get());
  if (!SetClipboardData(format, memory.Get())) RaiseLastOSError();
  std::ignore = memory.Release();  // the clipboard's now
}

}  // namespace

void SetClipboardText(std::wstring_view text) {
  // The clipboard takes no data without an owner; the data stays when the owner goes.
  Window owner([&owner](const Message& message) { return owner.Default(message); });
  owner.Create({.Parent = HWND_MESSAGE});
  Open(owner.Handle());
  const ScopeExit close([] { CloseClipboard(); });
  if (!EmptyClipboard()) RaiseLastOSError();
  Put(CF_UNICODETEXT, std::wstring(text));
  Put(CF_TEXT, WideToAnsi(text));
}

}  // namespace bv
