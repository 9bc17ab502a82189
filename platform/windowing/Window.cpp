#include "platform/windowing/Window.h"

#include <optional>
#include <unordered_map>

#include "platform/core/Exception.h"
#include "platform/core/Module.h"
#include "platform/graphics/Geometry.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/ThemedControls.h"

namespace bv {
namespace {

constexpr wchar_t kBlankClass[] = L"BVWindow";

// A table of our own, not window properties: the process may hold several libraries built from this code.
constinit Global<std::unordered_map<HWND, Window*>> windows;
constinit bool blank_class_registered = false;

const wchar_t* BlankClass() {
  if (!blank_class_registered) {
    const WNDCLASSW description{.style = CS_DBLCLKS,
                                .lpfnWndProc = DefWindowProcW,
                                .hInstance = ThisModule(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = kBlankClass};
    if (!RegisterClassW(&description)) RaiseLastOSError();
    blank_class_registered = true;
  }
  return kBlankClass;
}

Window* Find(HWND handle) {
  const auto found = windows->find(handle);
  return found == windows->end() ? nullptr : found->second;
}

WNDPROC ExchangeProcedure(HWND handle, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

void StartWindows() { windows.Create(); }

void EndWindows() {
  while (!windows->empty()) windows->begin()->second->Destroy();
  windows.Destroy();
  if (std::exchange(blank_class_registered, false)) UnregisterClassW(kBlankClass, ThisModule());
}

void Window::Create(const WindowParams& params, const std::wstring& text, const RECT& bounds) {
  Destroy();
  std::optional<ThemedControlsScope> themed;
  if (params.SystemClass) themed.emplace();
  UniqueWindow created(CreateWindowExW(params.ExStyle, params.SystemClass ? params.SystemClass : BlankClass(),
                                       text.c_str(), params.Style, bounds.left, bounds.top, RectWidth(bounds),
                                       RectHeight(bounds), params.Parent, nullptr, ThisModule(), nullptr));
  if (!created) RaiseLastOSError();
  windows->emplace(created.Get(), this);
  handle_ = created.Release();
  class_procedure_ = ExchangeProcedure(handle_, Procedure);
}

void Window::Destroy() {
  if (handle_) UniqueWindow doomed(LetGo());
}

HWND Window::LetGo() {
  ExchangeProcedure(handle_, class_procedure_);
  windows->erase(handle_);
  return std::exchange(handle_, nullptr);
}

LRESULT Window::Default(const Message& message) const {
  return handle_ ? CallWindowProcW(class_procedure_, handle_, message.Id, message.WParam, message.LParam) : 0;
}

TControl* Window::ControlOf(HWND handle) {
  const Window* window = Find(handle);
  return window ? window->control_ : nullptr;
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam) noexcept {
  Window* window = Find(handle);
  if (!window) return DefWindowProcW(handle, id, wparam, lparam);
  if (id == WM_NCDESTROY) return CallWindowProcW(window->class_procedure_, window->LetGo(), id, wparam, lparam);
  try {
    // A copy, because the handler may destroy its Window.
    return Handler{window->handler_}({id, wparam, lparam});
  } catch (...) {
    Application().HandleException(std::current_exception());
    return 0;
  }
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

}  // namespace bv
