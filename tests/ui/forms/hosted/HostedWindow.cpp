// Another library, in plain Win32, whose window can be hosted in a TDLLPanel. It shares no code with ours.
#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

constexpr wchar_t kClassName[] = L"HostedWindow";
constexpr UINT kNextControl = 0x4EB;
constexpr UINT kEnter = 0x4EE;
// The ids of its fields, which are of the same class. Their text tells whether anything was typed into them.
constexpr int kFirst = 1;
constexpr int kLast = 3;

HINSTANCE instance;

// What a window of the class does beside being a field, kept in its user data.
// A window that has a single field and names it whatever it is asked, as a window may that wraps around.
constexpr LONG_PTR kNamesItsField = 1;
// A window that names its tab windows at any depth in the order of the window tree: the one after or before the
// window that has the focus, its first when none of them has it.
constexpr LONG_PTR kNamesByFocus = 2;
// A field that hands the focus on to its first child.
constexpr LONG_PTR kForwardsFocus = 3;

LONG_PTR KindOf(HWND window) { return GetWindowLongPtrW(window, GWLP_USERDATA); }

// The field that holds the focus, 0 when none does. A field may hand the focus on to a child of its own.
int FocusedField(HWND window) {
  for (HWND focus = GetFocus(); focus && focus != window; focus = GetParent(focus)) {
    if (GetParent(focus) == window) return GetDlgCtrlID(focus);
  }
  return 0;
}

void CollectTabWindows(HWND parent, std::vector<HWND>& found) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) found.push_back(child);
    CollectTabWindows(child, found);
  }
}

HWND TabWindowBeside(HWND window, WPARAM which) {
  std::vector<HWND> tabs;
  CollectTabWindows(window, tabs);
  if (tabs.empty()) return nullptr;
  const std::ptrdiff_t count = std::ssize(tabs);
  const std::ptrdiff_t focused = std::ranges::find(tabs, GetFocus()) - tabs.begin();
  if (focused == count && which > 1) return tabs.front();
  const std::ptrdiff_t indexes[] = {0, count - 1, focused + 1, focused - 1};
  const std::ptrdiff_t index = indexes[which];
  return 0 <= index && index < count ? tabs[index] : nullptr;
}

HWND Answer(HWND window, WPARAM which) {
  switch (KindOf(window)) {
    case kNamesItsField: return GetDlgItem(window, kFirst);
    case kNamesByFocus: return TabWindowBeside(window, which);
    default: {
      const int focused = FocusedField(window);
      const int ids[] = {kFirst, kLast, focused + 1, focused - 1};
      return GetDlgItem(window, ids[which]);
    }
  }
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kNextControl) return reinterpret_cast<LRESULT>(Answer(window, wparam));
  if (message == WM_SETFOCUS && KindOf(window) == kForwardsFocus) {
    SetFocus(GetWindow(window, GW_CHILD));
    return 0;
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

// A drop-down combo box hands the focus on to its edit field.
void CreateComboBox(HWND window, INT_PTR id) {
  constexpr int kDroppedHeight = 100;
  CreateField(window, id, L"COMBOBOX", CBS_DROPDOWN, kDroppedHeight);
}

INT_PTR CALLBACK DialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

extern "C" __declspec(dllexport) HWND CreateHostedWindow(HWND panel) { return CreateWithFields(panel, kLast); }

// The second field is a drop-down combo box.
extern "C" __declspec(dllexport) HWND CreateComboBoxWindow(HWND panel) {
  constexpr int kComboBox = kFirst + 1;
  const HWND window = CreateWithFields(panel, kLast);
  DestroyWindow(GetDlgItem(window, kComboBox));
  CreateComboBox(window, kComboBox);
  return window;
}

extern "C" __declspec(dllexport) HWND CreateSingleFieldWindow(HWND panel) {
  const HWND window = CreateWithFields(panel, kFirst);
  SetWindowLongPtrW(window, GWLP_USERDATA, kNamesItsField);
  return window;
}

// As the single-field window, with a drop-down combo box for its field.
extern "C" __declspec(dllexport) HWND CreateSingleComboBoxWindow(HWND panel) {
  const HWND window = CreateWithFields(panel, 0);
  CreateComboBox(window, kFirst);
  SetWindowLongPtrW(window, GWLP_USERDATA, kNamesItsField);
  return window;
}

// Field 1 hands the focus on to field 2, which lies inside it.
extern "C" __declspec(dllexport) HWND CreateForwardingWindow(HWND panel) {
  const HWND window = CreateWithFields(panel, kFirst);
  SetWindowLongPtrW(window, GWLP_USERDATA, kNamesByFocus);
  const HWND outer = GetDlgItem(window, kFirst);
  SetWindowLongPtrW(outer, GWLP_USERDATA, kForwardsFocus);
  CreateWindowW(kClassName, L"", kChild | WS_TABSTOP, 0, 0, 20, 10, outer, reinterpret_cast<HMENU>(kFirst + 1),
                instance, nullptr);
  return window;
}

// Field 1 is a child dialog that holds fields 2 and 3 and hands the focus on to the first of them.
extern "C" __declspec(dllexport) HWND CreateChildDialogWindow(HWND panel) {
  const HWND window = CreateWithFields(panel, 0);
  SetWindowLongPtrW(window, GWLP_USERDATA, kNamesByFocus);
  // A template without controls, menu, class or title, in dialog units.
  struct alignas(DWORD) {
    DLGTEMPLATE header;
    WORD menu, window_class, title;
  } const dialog{{.style = kChild | WS_TABSTOP | DS_CONTROL, .cx = 120, .cy = 20}, 0, 0, 0};
  const HWND child_dialog = CreateDialogIndirectParamW(instance, &dialog.header, window, DialogProcedure, 0);
  SetWindowLongPtrW(child_dialog, GWLP_ID, kFirst);
  for (INT_PTR id = kFirst + 1; id <= kLast; ++id) CreateField(child_dialog, id, kClassName, WS_BORDER, 20);
  return window;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  instance = module;
  const WNDCLASSW window_class{.lpfnWndProc = Procedure, .hInstance = module, .lpszClassName = kClassName};
  if (reason == DLL_PROCESS_ATTACH) RegisterClassW(&window_class);
  if (reason == DLL_PROCESS_DETACH) UnregisterClassW(kClassName, module);
  return TRUE;
}
