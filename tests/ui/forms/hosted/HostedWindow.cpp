// Another library, in plain Win32, whose window can be hosted in a TDLLPanel. It shares no code with ours.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"HostedWindow";
constexpr UINT kNextControl = 0x4EB;
constexpr UINT kEnter = 0x4EE;
// The ids of its fields, which are of the same class. Their text tells whether anything was typed into them.
constexpr int kFirst = 1;
constexpr int kLast = 3;

HINSTANCE instance;

// Set on a window that has a single field and names it whatever it is asked, as a window may that wraps around.
constexpr LONG_PTR kNamesItsField = 1;

// The field that holds the focus, 0 when none does. A field may hand the focus on to a child of its own.
int FocusedField(HWND window) {
  for (HWND focus = GetFocus(); focus && focus != window; focus = GetParent(focus)) {
    if (GetParent(focus) == window) return GetDlgCtrlID(focus);
  }
  return 0;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kNextControl && GetWindowLongPtrW(window, GWLP_USERDATA) == kNamesItsField) {
    return reinterpret_cast<LRESULT>(GetDlgItem(window, kFirst));
  }
  if (message == kNextControl) {
    const int focused = FocusedField(window);
    const int ids[] = {kFirst, kLast, focused + 1, focused - 1};
    return reinterpret_cast<LRESULT>(GetDlgItem(window, ids[wparam]));
  }
  // It has no default button of its own.
  if (message == kEnter) return SendMessageW(GetParent(window), kEnter, 0, 0);
  if (message == WM_LBUTTONDOWN) SetFocus(window);
  if (message == WM_CHAR) SetWindowTextW(window, L"typed");
  return DefWindowProcW(window, message, wparam, lparam);
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

HWND CreateField(HWND window, INT_PTR id, const wchar_t* class_name, DWORD style, int height) {
  return CreateWindowW(class_name, L"", kChild | WS_TABSTOP | style, 60 * (id - kFirst), 0, 55, height, window,
                       reinterpret_cast<HMENU>(id), instance, nullptr);
}

HWND CreateWithFields(HWND panel, int last) {
  const HWND window = CreateWindowW(kClassName, L"", kChild, 0, 0, 180, 40, panel, nullptr, instance, nullptr);
  for (INT_PTR id = kFirst; id <= last; ++id) CreateField(window, id, kClassName, WS_BORDER, 20);
  return window;
}

}  // namespace

extern "C" __declspec(dllexport) HWND CreateHostedWindow(HWND panel) { return CreateWithFields(panel, kLast); }

// The second field is a drop-down combo box, which hands the focus on to its edit field.
extern "C" __declspec(dllexport) HWND CreateComboBoxWindow(HWND panel) {
  constexpr int kComboBox = kFirst + 1;
  constexpr int kDroppedHeight = 100;
  const HWND window = CreateWithFields(panel, kLast);
  DestroyWindow(GetDlgItem(window, kComboBox));
  CreateField(window, kComboBox, L"COMBOBOX", CBS_DROPDOWN, kDroppedHeight);
  return window;
}

extern "C" __declspec(dllexport) HWND CreateSingleFieldWindow(HWND panel) {
  const HWND window = CreateWithFields(panel, kFirst);
  SetWindowLongPtrW(window, GWLP_USERDATA, kNamesItsField);
  return window;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  instance = module;
  const WNDCLASSW window_class{.lpfnWndProc = Procedure, .hInstance = module, .lpszClassName = kClassName};
  if (reason == DLL_PROCESS_ATTACH) RegisterClassW(&window_class);
  if (reason == DLL_PROCESS_DETACH) UnregisterClassW(kClassName, module);
  return TRUE;
}
