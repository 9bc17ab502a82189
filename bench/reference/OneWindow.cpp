// The least that a plug-in can be: the three exports, and one hidden window from InitW until it is unloaded.
#include <windows.h>

#define EXPORT extern "C" __declspec(dllexport)

namespace {

constexpr const wchar_t* kClassName = L"OneWindow";

HINSTANCE library;
HWND window;

}  // namespace

EXPORT BYTE WINAPI GetUTF8Mode() { return 0; }

EXPORT void WINAPI SetUTF8Mode(BYTE /*mode*/) {}

EXPORT void WINAPI InitW(HWND /*host_window*/, void* /*record*/) {
  const WNDCLASSW window_class{.lpfnWndProc = DefWindowProcW, .hInstance = library, .lpszClassName = kClassName};
  RegisterClassW(&window_class);
  window = CreateWindowW(kClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 185, 96, nullptr, nullptr, library, nullptr);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  library = instance;
  if (reason == DLL_PROCESS_DETACH) {
    DestroyWindow(window);
    UnregisterClassW(kClassName, library);
  }
  return TRUE;
}
