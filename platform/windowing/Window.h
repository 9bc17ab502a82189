// A window of ours whose messages go to a function. This is the one window procedure of the library: an exception of
// the function stops here and goes to the application's exception event.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/windowing/Message.h"

namespace bv {

class TControl;

// Ending destroys what windows are left and unregisters their class.
void StartWindows();
void EndWindows();

struct WindowParams {
  // A class of Windows' own, in the version of the themed common controls; null for a blank window.
  const wchar_t* SystemClass = nullptr;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  // Of a child window its parent, of any other its owner.
  HWND Parent = nullptr;
};

class Window : NonCopyable {
 public:
  using Handler = std::function<LRESULT(const Message&)>;

  // `control` is the control that the window belongs to, if any.
  explicit Window(Handler handler, TControl* control = nullptr) : handler_(std::move(handler)), control_(control) {}
  ~Window() { Destroy(); }

  // The handler sees the messages from after the creation on. Throws EOSError.
  void Create(const WindowParams& params, const std::wstring& text = {}, const RECT& bounds = {});
  // The handler does not see the messages of the destruction.
  void Destroy();

  // Null before Create and after the window has been destroyed, by whomever.
  HWND Handle() const { return handle_; }
  // What the window's class does with a message.
  LRESULT Default(const Message& message) const;

  // The control to which a window belongs; null for every window of another library.
  static TControl* ControlOf(HWND handle);

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam) noexcept;
  // Gives the window back to its class.
  HWND LetGo();

  Handler handler_;
  TControl* control_;
  HWND handle_ = nullptr;
  WNDPROC class_procedure_ = nullptr;
};

// The text of any window.
std::wstring WindowText(HWND window);

}  // namespace bv
