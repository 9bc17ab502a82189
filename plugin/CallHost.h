// The one guard around every call into the host, which reports errors as Windows structured exceptions.
#pragma once

#include <string>
#include <type_traits>

#include "platform/core/Win32.h"

namespace bv {

// The host's own exceptions have this code, and one parameter: the address of their NUL-terminated UTF-16 message.
inline constexpr DWORD kHostExceptionCode = 0xE04B4956;

// A structured exception that has left a call into the host.
struct HostException {
  DWORD Code = 0;
  bool HasMessage = false;
  std::wstring Message;
};

// Throws a BVException with the host's message, or one that names the code when there is no message.
[[noreturn]] void RaiseAsBVException(const HostException& exception);

namespace detail {

// A structured exception skips the frames of `call`, so they must hold nothing that has a destructor.
void RunHostCall(void (*call)(const void* closure), const void* closure);

template <class Closure>
void RunHostCall(const Closure& closure) {
  RunHostCall([](const void* erased) { (*static_cast<const Closure*>(erased))(); }, &closure);
}

}  // namespace detail

// Calls a function of the host. A structured exception that leaves it becomes a BVException; one that the host handles
// itself is not noticed. The host may call back into the plug-in meanwhile, and be called again from there.
template <class Result, class... Params>
Result CallHost(Result(WINAPI* function)(Params...), std::type_identity_t<Params>... args) {
  if constexpr (std::is_void_v<Result>) {
    detail::RunHostCall([&] { function(args...); });
  } else {
    Result result{};
    detail::RunHostCall([&] { result = function(args...); });
    return result;
  }
}

}  // namespace bv
