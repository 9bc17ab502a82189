#include "platform/core/UiQueue.h"

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Exception.h"
#include "platform/core/Handle.h"
#include "platform/core/Module.h"
#include "platform/core/Scope.h"

namespace bv {
namespace {

// Lives on the stack of the worker that waits for it, so it must not be touched once Done is signalled.
struct Request {
  const std::function<void()>& Call;
  ExceptionRelay Outcome;
  UniqueHandle Done = NewEvent();

  void Answer(const std::function<void()>& answer) {
    Outcome.Run(answer);
    SetEvent(Done.Get());
  }
};

class UiQueue : NonCopyable {
 public:
  UiQueue() { InitializeCriticalSection(&lock_); }
  ~UiQueue() { DeleteCriticalSection(&lock_); }

  bool OnUiThread() const { return GetCurrentThreadId() == ui_thread_; }
  // Signalled while requests wait.
  HANDLE NotEmpty() const { return not_empty_.Get(); }

  void Push(Request& request) {
    const auto unlock = Lock();
    // First, so that nothing is queued when it throws. The woken thread cannot look before the lock is free.
    if (wake_) wake_();
    requests_.push_back(&request);
    SetEvent(NotEmpty());
  }

  // The oldest request, or null.
  Request* Pop() {
    const auto unlock = Lock();
    if (requests_.empty()) return nullptr;
    Request* const oldest = requests_.front();
    requests_.erase(requests_.begin());
    if (requests_.empty()) ResetEvent(NotEmpty());
    return oldest;
  }

  void SetWake(std::function<void()> wake) {
    const auto unlock = Lock();
    wake_ = std::move(wake);
  }

 private:
  struct Leave {
    void operator()(CRITICAL_SECTION* lock) const { LeaveCriticalSection(lock); }
  };

  std::unique_ptr<CRITICAL_SECTION, Leave> Lock() {
    EnterCriticalSection(&lock_);
    return {&lock_, Leave()};
  }

  const DWORD ui_thread_ = GetCurrentThreadId();
  const UniqueHandle not_empty_ = NewEvent();
  CRITICAL_SECTION lock_;
  std::vector<Request*> requests_;
  std::function<void()> wake_;
};

constinit Global<UiQueue> queue;

}  // namespace

void StartUiQueue() { queue.Create(); }

void EndUiQueue() {
  while (Request* request = queue->Pop()) {
    request->Answer([] { throw EInvalidOperation(L"The user-interface thread takes no more calls"); });
  }
  queue.Destroy();
}

void Synchronize(const std::function<void()>& call) {
  if (queue->OnUiThread()) return call();
  Request request{call};
  queue->Push(request);
  WaitForSingleObject(request.Done.Get(), INFINITE);
  request.Outcome.Rethrow();
}

bool CheckSynchronize() {
  bool any = false;
  while (Request* request = queue->Pop()) {
    request->Answer(request->Call);
    any = true;
  }
  return any;
}

void WaitRunningQueue(HANDLE object) {
  const HANDLE handles[] = {object, queue->NotEmpty()};
  for (;;) {
    switch (MsgWaitForMultipleObjects(std::size(handles), handles, FALSE, INFINITE, QS_SENDMESSAGE)) {
      case WAIT_OBJECT_0:
      case WAIT_ABANDONED_0: return;
      case WAIT_OBJECT_0 + 1: CheckSynchronize(); break;
      case WAIT_FAILED: RaiseLastOSError();
      default: {
        // Delivers the messages that other threads have sent and are waiting for.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
      }
    }
  }
}

void SetWakeMainThread(std::function<void()> wake) { queue->SetWake(std::move(wake)); }

}  // namespace bv
