// A window in the part of the host's main window.
#pragma once

#include "platform/core/Handle.h"
#include "platform/windowing/Application.h"

namespace bv::test {

// It is the application window while it lives.
class HostWindow : NonCopyable {
 public:
  HostWindow() { Application().SetHandle(Handle()); }
  ~HostWindow() { Application().SetHandle(nullptr); }

  HWND Handle() const { return window_.Get(); }

 private:
  UniqueWindow window_{CreateWindowW(L"Static", L"Katalog", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400, 300, 200,
                                     nullptr, nullptr, nullptr, nullptr)};
};

}  // namespace bv::test
