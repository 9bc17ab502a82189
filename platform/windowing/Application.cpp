/*
 * Holds the program's one application object between StartApplication and EndApplication: its
 * window handle, title, icon, hints and the reporting of errors. At the end its components are
 * destroyed while Application() still works, since their destructors may call it, and the object
 * itself goes afterwards.
 */
#include "platform/windowing/Application.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"
#include "platform/windowing/Form.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/MessageWatcher.h"
#include "platform/windowing/Screen.h"

namespace bv {
namespace {

constinit Global<TApplication> application;

std::wstring ProgramName() {
  std::wstring name = ModuleFileName(nullptr);
  // Without a backslash, rfind gives npos, and adding 1 makes that 0, so nothing is erased.
  // "C:\Tools\Demo.exe" becomes "Demo".
  name.erase(0, name.rfind(L'\\') + 1);
  return name.substr(0, name.rfind(L'.'));
}

}  // namespace

void StartApplication() { application.Create(); }

void EndApplication() {
  application->DestroyComponents();
  application.Destroy();
}

TApplication& Application() { return *application; }

TApplication::TApplication()
    : title_(ProgramName()), hints_(std::make_unique<HintPresenter>()), messages_(std::make_unique<MessageWatcher>()) {}

TApplication::~TApplication() = default;

void TApplication::SetHandle(HWND window) {
  window_ = window;
  // A new window counts as not minimized until CheckMinimized looks at it.
  minimized_ = false;
  if (window) messages_->Start();
}

bool TApplication::IsMinimized() const { return window_ && IsIconic(window_); }

void TApplication::CheckMinimized() {
  const bool minimized = IsMinimized();
  // The state is stored before the event fires, so each change is announced once, even if the
  // handler calls CheckMinimized again.
  if (AssignIfChanged(minimized_, minimized)) Fire(minimized ? OnMinimize : OnRestore, *this);
}

void TApplication::Restore() {
  // Announces a minimizing not yet noticed, so that OnRestore follows an OnMinimize.
  CheckMinimized();
  if (!IsMinimized()) return;
  ShowWindow(window_, SW_RESTORE);
  CheckMinimized();
}

std::wstring TApplication::Title() const { return Handle() ? WindowText(window_) : title_; }

void TApplication::SetTitle(std::wstring_view title) {
  title_ = title;
  if (window_) SetWindowTextW(window_, title_.c_str());
}

const TIcon& TApplication::Icon() const {
  // The loader runs at the first request only. It is taken out before the call, so a loader that
  // throws is not tried again.
  if (load_icon_) icon_ = std::exchange(load_icon_, nullptr)();
  return icon_;
}

void TApplication::SetIcon(TIcon icon) {
  load_icon_ = nullptr;
  icon_ = std::move(icon);
  for (TForm* form : Screen().Forms()) {
    if (form->Visible()) form->SetIcon(form->Icon());
  }
}

void TApplication::SetIconLoader(std::function<TIcon()> load) {
  // With no visible form the loading waits until someone asks for the icon; otherwise it happens
  // at once, as the forms need it.
  const bool shown = std::ranges::any_of(Screen().Forms(), [](const TForm* form) { return form->Visible(); });
  if (shown) return SetIcon(load());
  icon_ = TIcon();
  load_icon_ = std::move(load);
}

void TApplication::DestroyComponents() {
  messages_->OnIdle = nullptr;
  hints_->CancelHint();
  // Forms that nobody owns go first: they may need the main form to the end.
  const std::vector<Watch<TForm>> forms(Screen().Forms().begin(), Screen().Forms().end());
  // Works on a list of its own, as freeing a form may change the screen's list. Forms that
  // disappear along with another one turn null and are skipped.
  for (const Watch<TForm>& form : forms) {
    // An error while freeing one form must not keep the others from being freed.
    if (form && !form->Owner()) IgnoreErrors([&] { form->Free(); });
  }
  while (ComponentCount() > 0) IgnoreErrors([this] { Component(ComponentCount() - 1).Free(); });
}

void TApplication::ProcessMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    // Posted again, because this loop often runs inside the main one, which must see the message
    // too in order to end.
    if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::HandleException(const std::exception_ptr& error, TComponent* sender) noexcept {
  const auto report = [&](const std::exception& exception) {
    IgnoreErrors([&] {
      // A window that has captured the mouse is told to stop first, as it would otherwise hold on
      // to it while the message box is open.
      if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
      OnException ? Fire(OnException, sender, exception) : ShowException(exception);
    });
  };
  try {
    // Thrown again to learn its type; whatever is not a std::exception is reported with a general
    // text.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    report(exception);
  } catch (...) {
    // Creating the Exception may itself throw, and nothing may leave a noexcept function.
    IgnoreErrors([&] { report(Exception(L"Unbekannter Fehler")); });
  }
}

void TApplication::ShowException(const std::exception& error) {
  const HWND active = GetActiveWindow();
  MessageBoxW(active ? active : Handle(), AnsiToWide(error.what()).c_str(), Title().c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void TApplication::SetOnIdle(IdleEvent event) {
  // Idle events come from the watcher, which may not be running yet if no window has been set.
  if (event) messages_->Start();
  messages_->OnIdle = std::move(event);
}

}  // namespace bv
