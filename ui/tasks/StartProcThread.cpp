#include "ui/tasks/StartProcThread.h"

#include <vector>

#include "foundation/BVException.h"
#include "foundation/_4Files.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"
#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "ui/tasks/Processes.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr DWORD kWaitStep = 10;
constexpr DWORD kTimeToClose = 40;

// In the order of TShowWindowOptions.
constexpr WORD kShowCommands[] = {SW_HIDE, SW_RESTORE, SW_SHOW, SW_SHOWDEFAULT, SW_SHOWNORMAL};

// Keeps each worker until its thread is done with it, which may be after its component has gone.
constinit Global<std::vector<std::shared_ptr<TStartProcThread>>> workers;

// Signals `event` and ends the calling thread without another instruction of this library, which whoever waits for the
// event may then unload. The thread's end itself cannot be waited for there: it needs the loader lock.
void SignalAndExitThread(HANDLE event) {
  // Its parameter makes ExitThread fit to be called by Windows as soon as the thread waits.
  QueueUserAPC(reinterpret_cast<PAPCFUNC>(&ExitThread), GetCurrentThread(), 0);
  SignalObjectAndWait(event, GetCurrentThread(), INFINITE, TRUE);
}

}  // namespace

void EndProgramStarter() {
  while (workers && !workers->empty()) {
    const auto worker = std::move(workers->back());
    workers->pop_back();
    worker->Dismiss();
  }
  workers.Destroy();
}

TStartProcThread::TStartProcThread(TBVStartExtPrg& owner)
    : program_(owner.AppPathAndName()),
      arguments_(owner.TrimCmdLine ? Trim(owner.CmdLine()) : owner.CmdLine()),
      folder_(owner.StartPath.empty() ? Trim(owner.AppPath()) : owner.StartPath),
      show_window_(owner.ShowWindow()),
      wait_options_(owner.WaitOptions()),
      need_admin_(owner.NeedAdmin),
      owner_(&owner) {
  DebugTrace(L"CreateThread");
}

std::shared_ptr<TStartProcThread> TStartProcThread::Launch(TBVStartExtPrg& owner) {
  std::erase_if(workers.GetOrCreate(), [](const auto& worker) { return worker->Finished(); });
  auto worker = workers->emplace_back(std::make_shared<TStartProcThread>(owner));
  const UniqueHandle thread(CreateThread(nullptr, 0, ThreadMain, worker.get(), 0, nullptr));
  if (!thread) {
    const DWORD error = GetLastError();
    workers->pop_back();
    throw EOSError(error);
  }
  // Beginning a thread and creating a process both need the loader lock. Unloading holds that lock while it waits for
  // the worker, so the worker must be past them before the host gets its turn.
  WaitForSingleObject(worker->launched_.Get(), INFINITE);
  return worker;
}

void TStartProcThread::Dismiss() {
  owner_ = nullptr;
  Terminate();
  if (in_hand_over_) {
    // The worker is waiting for the event handler that called us. It ends by itself afterwards.
    ThreadTerminated();
  } else if (!Finished()) {
    WaitRunningQueue(finished_.Get());
  }
}

bool TStartProcThread::Finished() const { return WaitForSingleObject(finished_.Get(), 0) == WAIT_OBJECT_0; }

DWORD WINAPI TStartProcThread::ThreadMain(void* self) {
  auto& worker = *static_cast<TStartProcThread*>(self);
  IgnoreErrors([&] { worker.Execute(); });
  SetEvent(worker.launched_.Get());  // in case Execute threw before it got that far
  IgnoreErrors([&] { worker.HandOver(&TStartProcThread::ThreadTerminated); });
  SignalAndExitThread(worker.finished_.Get());
  return 0;
}

void TStartProcThread::Execute() {
  const bool may_start = MayStart();
  if (may_start) CreateProgramProcess();
  SetEvent(launched_.Get());
  if (process_) WatchProcess();
  if (wait_options_.Empty()) process_.Reset();
  HandOver(&TStartProcThread::DoError);
  if (may_start) DebugTrace(L"Thread Ende Execute");
}

bool TStartProcThread::MayStart() {
  if (!UniFileExists(program_)) {
    ExitCode = kExitFileNotFound;
  } else if (need_admin_ && !IsAdministrator()) {
    ExitCode = kExitNotAdministrator;
  }
  return ExitCode == 0;
}

void TStartProcThread::CreateProgramProcess() {
  std::wstring command = Concat({L"\"", Trim(program_), L"\" ", arguments_});
  STARTUPINFOW startup{.cb = sizeof startup,
                       .dwFlags = STARTF_USESHOWWINDOW,
                       .wShowWindow = kShowCommands[CheckIndex(show_window_, std::size(kShowCommands))]};
  PROCESS_INFORMATION info{};
  DebugTrace(L"Thread LOOP Start");
  creation_failed_ =
      !CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                      nullptr, PointerOrNull(folder_), &startup, &info);
  if (creation_failed_) {
    ExitCode = GetLastError();
    DebugTrace(L"Thread Create process False");
    return;
  }
  const UniqueHandle first_thread(info.hThread);
  process_.Reset(info.hProcess);
  process_id_ = info.dwProcessId;
  DebugTrace(L"Thread Create process ok");
}

void TStartProcThread::WatchProcess() {
  DWORD readiness = WAIT_TIMEOUT;
  while (readiness == WAIT_TIMEOUT && !Terminated()) readiness = WaitForInputIdle(process_.Get(), kWaitStep);
  ready_ = readiness == 0;
  DebugTrace(Terminated() ? L"Thread Self.terminated = -1" : L"Thread Self.terminated = 0");
  HandOver(&TStartProcThread::DoAppStarted);

  for (bool ended = false; !ended && !wait_options_.Empty() && !Terminated();) {
    ended = WaitForSingleObject(process_.Get(), kWaitStep) == WAIT_OBJECT_0;
    HandOver(&TStartProcThread::DoProgress);
    DebugTrace(L"Thread LOOP Execute");
  }
  if (process_) GetExitCodeProcess(process_.Get(), &ExitCode);
}

void TStartProcThread::HandOver(void (TStartProcThread::*call)()) {
  Synchronize([&] {
    const ScopedValue handing_over(in_hand_over_, true);
    try {
      (this->*call)();
    } catch (...) {
      Application().HandleException(std::current_exception(), owner_);
    }
  });
}

void TStartProcThread::DoAppStarted() {
  if (!owner_) return;
  owner_->app_ready_ = ready_;
  Fire(owner_->OnAppStarted, *owner_);
}

void TStartProcThread::DoProgress() {
  if (owner_) Fire(owner_->OnProgress, *owner_);
}

void TStartProcThread::DoError() {
  if (!Terminated()) Fire(owner_->OnError, *owner_, DWORD{ExitCode}, ExitCodeToMessage());
}

void TStartProcThread::DoFinished() { owner_->DoAppFinished(ExitCode); }

void TStartProcThread::ThreadTerminated() {
  // Held to the end, the handle keeps the id from passing to another process.
  if (const UniqueHandle process = std::move(process_)) {
    GetExitCodeProcess(process.Get(), &ExitCode);
    if (wait_options_.Has(poForceExit)) {
      ExitCode = kExitForced + static_cast<DWORD>(CloseOrKillProcess(process_id_, kTimeToClose));
    }
  }
  if (!Terminated()) DoFinished();
  DebugTrace(L"Thread Reset");
}

std::wstring TStartProcThread::ExitCodeToMessage() const {
  if (creation_failed_) return SysErrorMessage(ExitCode);
  switch (ExitCode) {
    case kExitFileNotFound: return TranslateAnsiText("!!Datei nicht gefunden:") + program_;
    case kExitForced + static_cast<DWORD>(CloseOutcome::Killed):
      return TranslateAnsiText("!!Fehler oder Abbruch durch Benutzer");
    default: return {};
  }
}

}  // namespace bv
