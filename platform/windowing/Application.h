// The application object: this library's share of the process's user interface. The message loop is someone else's,
// and everything here works under a plain one.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/graphics/Icon.h"

namespace bv {

class HintPresenter;
class MessageWatcher;
class TForm;

// Ending frees every form and everything that the application owns.
void StartApplication();
void EndApplication();

class TApplication : public TComponent {
 public:
  // Setting `done` to false asks to be called again without waiting for another message.
  using IdleEvent = std::function<void(TComponent& sender, bool& done)>;

  TApplication();
  ~TApplication() override;

  // The application window: the window of another module that stands for the application on the task bar and owns
  // the forms. Null until one is adopted, and after it has been destroyed.
  HWND Handle() const { return IsWindow(window_) ? window_ : nullptr; }
  void SetHandle(HWND window);

  // Whether the application window is minimised now.
  bool IsMinimized() const;
  // Fires OnMinimize or OnRestore when the application window has been minimised or restored since the last check; a
  // window that is adopted while it is minimised counts as minimised then. The thread's every message is a check, and
  // code that acts on the state checks first, so that the events come before what it does.
  void CheckMinimized();
  // Restores a minimised application window, with its events.
  void Restore();

  // The application window's text; without that window, at first the program's name.
  std::wstring Title() const;
  void SetTitle(std::wstring_view title);
  const TIcon& Icon() const;
  void SetIcon(TIcon icon);
  // As SetIcon, with the icon that `load` makes when the icon is first asked for. A shown form asks at once.
  void SetIconLoader(std::function<TIcon()> load);

  // A form that the application owns. The first becomes the main form.
  template <class T, class... Args>
  T& CreateForm(Args&&... args) {
    T& form = Create<T>(*this, std::forward<Args>(args)...);
    if (!main_form_) main_form_ = &form;
    return form;
  }
  TForm* MainForm() const { return main_form_.Get(); }
  // Frees all forms, then all else that the application owns. Errors of that are ignored.
  void DestroyComponents();

  // Handles the thread's pending messages. A WM_QUIT is left for the loop that it is meant for.
  void ProcessMessages();
  // Asks the thread's message loops to end.
  void Terminate();

  // Hands an exception that has no caller to go to to OnException, or shows it when that is not set.
  void HandleException(const std::exception_ptr& error, TComponent* sender = nullptr) noexcept;
  // The standard exception box.
  void ShowException(const std::exception& error);

  // Called when the thread's message queue has run empty.
  void SetOnIdle(IdleEvent event);

  HintPresenter& Hints() { return *hints_; }
  MessageWatcher& Messages() { return *messages_; }

  std::function<void(TComponent* sender, const std::exception& error)> OnException;
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;

 private:
  HWND window_ = nullptr;
  bool minimized_ = false;
  std::wstring title_;
  // Filled in by Icon.
  mutable TIcon icon_;
  mutable std::function<TIcon()> load_icon_;
  Watch<TForm> main_form_;
  std::unique_ptr<HintPresenter> hints_;
  std::unique_ptr<MessageWatcher> messages_;
};

TApplication& Application();

}  // namespace bv
