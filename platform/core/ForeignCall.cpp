#include "platform/core/ForeignCall.h"

#include <cstddef>

#include "platform/core/Callback.h"

namespace bv {
namespace {

constexpr DWORD kUnwinding = EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND;

// A link in the thread's chain of exception handlers. Windows accepts one only on the stack.
struct Guard {
  EXCEPTION_REGISTRATION_RECORD Link;
  const std::function<void(const EXCEPTION_RECORD&)>* Inspect;
  // For __builtin_setjmp. The C library's longjmp would unwind once more.
  void* Resume[5];
};

// The newest link of the calling thread.
EXCEPTION_REGISTRATION_RECORD* volatile& HandlerChain() {
  NT_TIB* block;
  asm("movl %%fs:%c1, %0" : "=r"(block) : "i"(offsetof(NT_TIB, Self)));
  return block->ExceptionList;
}

// Windows aligns the stack to 4 bytes only.
[[gnu::force_align_arg_pointer]] EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* record, void* link,
                                                                           CONTEXT*, void*) {
  if (record->ExceptionFlags & kUnwinding) return ExceptionContinueSearch;
  // In memory, because RtlUnwind does not preserve the registers.
  Guard* const volatile guard = static_cast<Guard*>(link);
  if (*guard->Inspect) IgnoreErrors([&] { (*guard->Inspect)(*record); });
  RtlUnwind(link, nullptr, record, nullptr);
  __builtin_longjmp(guard->Resume, 1);
}

}  // namespace

bool TryForeignCall(const std::function<void()>& call,
                    const std::function<void(const EXCEPTION_RECORD&)>& inspect) noexcept {
  Guard guard{.Inspect = &inspect};
  guard.Link.Next = HandlerChain();
  guard.Link.Handler = reinterpret_cast<PEXCEPTION_ROUTINE>(reinterpret_cast<void*>(OnException));

  volatile bool returned = false;
  if (__builtin_setjmp(guard.Resume) == 0) {
    HandlerChain() = &guard.Link;
    call();
    returned = true;
  }
  HandlerChain() = guard.Link.Next;
  return returned;
}

}  // namespace bv
