// The worker of TBVStartExtPrg: one run of one program. It works from a copy of the settings and reaches the component
// only in calls that it hands over to the user-interface thread. The public operations belong to that thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "ui/tasks/BVStartExtPrg.h"

namespace bv {

// Stops every run and waits until no worker executes code of the library any more. Safe under the loader lock.
void EndProgramStarter();

class TStartProcThread : NonCopyable {
 public:
  // A running worker, which has launched or refused the program. Throws EOSError when there is no thread to be had.
  static std::shared_ptr<TStartProcThread> Launch(TBVStartExtPrg& owner);
  // For Launch alone.
  explicit TStartProcThread(TBVStartExtPrg& owner);

  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Parts the worker from its component and ends the run. On return the program has been dealt with as the wait
  // options say.
  void Dismiss();

 private:
  static DWORD WINAPI ThreadMain(void* self);
  bool Finished() const;

  // On the worker thread.
  void Execute();
  // Sets the exit code when it returns false.
  bool MayStart();
  void CreateProgramProcess();
  void WatchProcess();
  void HandOver(void (TStartProcThread::*call)());

  // On the user-interface thread, while the worker waits.
  void DoAppStarted();
  void DoProgress();
  void DoError();
  void DoFinished();
  void ThreadTerminated();
  std::wstring ExitCodeToMessage() const;

  const std::wstring program_;
  const std::wstring arguments_;
  const std::wstring folder_;
  const TShowWindowOptions show_window_;
  const TProcessOptions wait_options_;
  const bool need_admin_;

  // The hand-overs order the two threads' use of these.
  UniqueHandle process_;
  DWORD process_id_ = 0;
  DWORD ExitCode = 0;
  bool creation_failed_ = false;
  bool ready_ = false;

  // The user-interface thread's alone.
  TBVStartExtPrg* owner_;
  bool in_hand_over_ = false;

  std::atomic<bool> terminated_ = false;
  const UniqueHandle launched_ = NewEvent();
  const UniqueHandle finished_ = NewEvent();
};

}  // namespace bv
