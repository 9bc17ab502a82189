// Looks at each message that the thread takes from its queue, whoever runs the loop. That is how the application
// learns that it is idle or minimised, and how a form gets the dialog keys typed into foreign windows inside it.
#pragma once

#include "platform/core/Handle.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Timer.h"

namespace bv {

class MessageWatcher : NonCopyable {
 public:
  MessageWatcher();

  // Starts watching, unless that has been done. Throws EOSError.
  void Start();

  TApplication::IdleEvent OnIdle;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM removal, LPARAM message) noexcept;

  void Inspect(MSG& message);
  void Idle();

  // Windows delivers a timer's message only when the queue is empty.
  TTimer idle_timer_;
  UniqueHook hook_;
};

}  // namespace bv
