// Plays the user of the menus and dialogs that Windows shows and runs itself.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/windowing/Timer.h"

namespace bv::test {

inline constexpr wchar_t kMenuClass[] = L"#32768";
inline constexpr wchar_t kDialogClass[] = L"#32770";

// Runs `action` once, inside Windows' message loop, when the thread shows a window of the class. The action is to end
// that window without dispatching messages; one that stays open fails the test and is closed. Fails the test when no
// window came.
class WhenShown : NonCopyable {
 public:
  WhenShown(const wchar_t* window_class, std::function<void(HWND)> action);
  ~WhenShown();

 private:
  void Look();

  const wchar_t* window_class_;
  std::function<void(HWND)> action_;
  DWORD acted_at_ = 0;
  TTimer timer_;
};

// Puts keys into Windows' input queue, for whichever loop is running.
void QueueKeys(std::initializer_list<WORD> keys);

}  // namespace bv::test
