/*
 * Calls functions that raise Windows exceptions through CallHost and checks the BVException that
 * comes out. MessageOf wraps each call and also checks that the thread's chain of exception
 * handlers is as it was before. Some of the functions link handler frames of their own into that
 * chain, to play a host that handles or cleans up by itself.
 */
#include "foundation/BVException.h"
#include "host/StandIn.h"
#include "plugin/CallHost.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

EXCEPTION_REGISTRATION_RECORD*& HandlerChain() {
  EXCEPTION_REGISTRATION_RECORD** first;
  // On 32-bit Windows fs:0x18 holds the address of the thread's information block, whose first
  // field is the head of the handler chain.
  asm("movl %%fs:0x18, %0" : "=r"(first));
  return *first;
}

// The message of the BVException that the call ends in.
template <class Function>
std::wstring MessageOf(Function function) {
  const auto* const chain = HandlerChain();
  std::wstring message = L"(nothing thrown)";
  try {
    CallHost(function);
  } catch (const BVException& error) {
    message = error.WideMessage;
  }
  CHECK(HandlerChain() == chain);
  return message;
}

void WINAPI RaiseGreek() { host::Raise(L"Σφάλμα"); }

void WINAPI RaiseWithoutMessage() { host::Raise(nullptr); }

void WINAPI RaiseWithoutParameter() { RaiseException(0xE04B4956, 0, 0, nullptr); }

// The trap is an illegal instruction, which Windows reports as 0xC000001D.
void WINAPI Crash() { __builtin_trap(); }

int WINAPI HandleOwnException(int value) {
  struct Resume {
    static EXCEPTION_DISPOSITION NTAPI Run(EXCEPTION_RECORD*, void*, CONTEXT*, void*) {
      // Makes RaiseException return, so the function goes on and CallHost sees no exception.
      return ExceptionContinueExecution;
    }
  };
  EXCEPTION_REGISTRATION_RECORD frame{HandlerChain(), Resume::Run};
  HandlerChain() = &frame;
  RaiseException(0xE04B4956, 0, 0, nullptr);
  // The frame lies on this stack and must leave the chain before the function returns.
  HandlerChain() = frame.Next;
  return value + 1;
}

// A host whose clean-up code frees the message while the exception is on its way.
wchar_t doomed_message[] = L"soon gone";

void WINAPI RaiseWithCleanUp() {
  struct CleanUp {
    static EXCEPTION_DISPOSITION NTAPI Run(EXCEPTION_RECORD* record, void*, CONTEXT*, void*) {
      // Unwinding starts only after a handler has accepted the exception, so the message has to be
      // copied before that, while handlers are still being searched.
      if (record->ExceptionFlags & EXCEPTION_UNWINDING) doomed_message[0] = L'\0';
      return ExceptionContinueSearch;
    }
  };
  EXCEPTION_REGISTRATION_RECORD frame{HandlerChain(), CleanUp::Run};
  HandlerChain() = &frame;
  host::Raise(doomed_message);
}

void WINAPI CallBackAndThenRaise() {
  // A complete inner CallHost, exception included, must leave the outer one able to catch its own.
  CHECK(MessageOf(RaiseGreek) == L"Σφάλμα");
  host::Raise(L"outer");
}

}  // namespace

TEST_CASE("an exception that leaves the host becomes a BVException") {
  CHECK(MessageOf(RaiseGreek) == L"Σφάλμα");
  CHECK(MessageOf(RaiseWithoutMessage) == L"Ausnahme 0xE04B4956 im Hauptprogramm");
  CHECK(MessageOf(RaiseWithoutParameter) == L"Ausnahme 0xE04B4956 im Hauptprogramm");
  CHECK(MessageOf(Crash) == L"Ausnahme 0xC000001D im Hauptprogramm");
  CHECK(MessageOf(CallBackAndThenRaise) == L"outer");
}

TEST_CASE("the host's own handlers come first, and its clean-up runs") {
  CHECK(CallHost(HandleOwnException, 41) == 42);
  CHECK(MessageOf(RaiseWithCleanUp) == L"soon gone");
  CHECK(doomed_message[0] == L'\0');
}

}  // namespace bv::test
