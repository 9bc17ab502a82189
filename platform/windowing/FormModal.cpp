// Showing a form modally.
#include <vector>

#include "platform/core/Exception.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Form.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/Screen.h"

namespace bv {
namespace {

// Keeps the user away from the thread's visible windows, the host's included, while it lives.
class DisabledWindows : NonCopyable {
 public:
  DisabledWindows() {
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    relay_.Rethrow();
    for (const HWND window : windows_) EnableWindow(window, FALSE);
  }
  ~DisabledWindows() {
    for (const HWND window : windows_) EnableWindow(window, TRUE);
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM context) {
    auto& self = *reinterpret_cast<DisabledWindows*>(context);
    return self.relay_.Run([&] {
      if (IsWindowVisible(window) && IsWindowEnabled(window)) self.windows_.push_back(window);
    });
  }

  std::vector<HWND> windows_;
  ExceptionRelay relay_;
};

HWND ExchangeOwner(HWND window, HWND owner) {
  return reinterpret_cast<HWND>(SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner)));
}

int RunModalLoop(const Watch<TForm>& form) {
  while (form && form->HandleAllocated()) {
    if (form->ModalResult() != mrNone) return form->ModalResult();
    MSG message{};
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // The loops further out are to end too.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return mrCancel;
}

}  // namespace

void TForm::SetModalResult(int result) {
  modal_result_ = result;
  // The loop may be waiting inside GetMessage, handling a message that was sent.
  if (modal_) PostMessageW(nullptr, WM_NULL, 0, 0);
}

int TForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation(L"Aus einem sichtbaren Fenster kann kein modales gemacht werden");
  Application().Hints().CancelHint();
  if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
  ReleaseCapture();

  const Watch<TForm> self(this);
  const HWND window = Handle();
  const HWND was_active = GetActiveWindow();
  // Owned by the window it interrupts, it cannot get behind that.
  const HWND usual_owner = GetWindow(window, GW_OWNER);
  if (was_active && was_active != window) ExchangeOwner(window, was_active);
  const TCursor cursor = Screen().Cursor();
  Screen().SetCursor(crDefault);
  modal_ = true;
  modal_result_ = mrNone;

  // Runs after the other windows are enabled again; hiding first would activate another program.
  const ScopeExit finish([&] {
    Screen().SetCursor(cursor);
    if (IsWindowVisible(was_active)) SetActiveWindow(was_active);
    if (!self) return;
    modal_ = false;
    if (HandleAllocated()) ExchangeOwner(Handle(), usual_owner);
    Hide();
  });
  const DisabledWindows disabled;
  Show();
  return RunModalLoop(self);
}

}  // namespace bv
