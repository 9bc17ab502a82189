// GCC has no __try, so the guard links a handler of its own into the thread's chain. C++ exceptions are unwound from
// tables and never see that chain.
#include "plugin/CallHost.h"

#include <cstddef>

#include "foundation/BVException.h"
#include "platform/core/Callback.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr DWORD kUnwindingFlags = EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND;
constexpr int kCodeDigits = 8;

// One for each call in progress. Windows demands that it lies on the stack.
struct GuardFrame {
  EXCEPTION_REGISTRATION_RECORD Link;
  HostException* Caught;
  void* Resume[5];  // for __builtin_setjmp
};

// NtCurrentTeb does the same, in a way that GCC 12 takes for an access out of bounds.
NT_TIB& ThisThread() {
  NT_TIB* block;
  asm("movl %%fs:%c1, %0" : "=r"(block) : "i"(offsetof(NT_TIB, Self)));
  return *block;
}

void Describe(const EXCEPTION_RECORD& record, HostException& exception) {
  exception.Code = record.ExceptionCode;
  exception.HasMessage = false;
  if (record.ExceptionCode != kHostExceptionCode || record.NumberParameters < 1) return;
  const auto* message = reinterpret_cast<const wchar_t*>(record.ExceptionInformation[0]);
  if (message) exception.HasMessage = IgnoreErrors([&] { exception.Message = message; });
}

// Reached only when none of the host's handlers has wanted the exception. Windows restores the stack pointer after a
// handler, which makes its calling convention a matter of indifference.
EXCEPTION_DISPOSITION NTAPI CatchAll(EXCEPTION_RECORD* record, void* link, CONTEXT*, void*) {
  if (record->ExceptionFlags & kUnwindingFlags) return ExceptionContinueSearch;
  // In memory, because RtlUnwind preserves no register.
  GuardFrame* const volatile frame = static_cast<GuardFrame*>(link);
  // First: the host's clean-up code, which runs next, may free the message.
  Describe(*record, *frame->Caught);
  RtlUnwind(link, nullptr, record, nullptr);
  __builtin_longjmp(frame->Resume, 1);
}

// Returns false when an exception has ended the call.
[[gnu::noinline]] bool TryCall(void (*call)(const void*), const void* closure, HostException& caught) {
  GuardFrame frame{.Link = {.Next = ThisThread().ExceptionList, .Handler = CatchAll}, .Caught = &caught};
  volatile bool completed = false;
  if (__builtin_setjmp(frame.Resume) == 0) {
    ThisThread().ExceptionList = &frame.Link;
    call(closure);
    completed = true;
  }
  ThisThread().ExceptionList = frame.Link.Next;
  return completed;
}

}  // namespace

void RaiseAsBVException(const HostException& exception) {
  if (exception.HasMessage) throw BVException(exception.Message);
  throw BVException(Concat({L"Ausnahme 0x", IntToHex(exception.Code, kCodeDigits), L" im Hauptprogramm"}));
}

void detail::RunHostCall(void (*call)(const void* closure), const void* closure) {
  HostException caught;
  if (!TryCall(call, closure, caught)) RaiseAsBVException(caught);
}

}  // namespace bv
