// The one guard around every call into the host, which reports errors as Windows structured exceptions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/Win32.h"

namespace bv {

// The host's own exceptions have this code, and one parameter: the address of their NUL-terminated UTF-16 message.
inline constexpr DWORD kHostExceptionCode = 0xE04B4956;

// A structured exception that has left a call into the host.
struct HostException {
  DWORD Code = 0;
  std::optional<std::wstring> Message;
};

// Throws a BVException with the host's message, or one that names the code when there is no message.
[[noreturn]] void RaiseAsBVException(const HostException& exception);

namespace detail {

// `call` must be fit for TryForeignCall. Passed by std::cref, it costs no allocation.
void RunHostCall(const std::function<void()>& call);

}  // namespace detail

// Calls a function of the host. A structured exception that leaves it becomes a BVException; one that the host handles
// itself is not noticed. The host may call back into the plug-in meanwhile, and be called again from there.
template <class Result, class... Params>
Result CallHost(Result(WINAPI* function)(Params...), std::type_identity_t<Params>... args) {
  if constexpr (std::is_void_v<Result>) {
    const auto call = [&] { function(args...); };
    detail::RunHostCall(std::cref(call));
  } else {
    Result result{};
    const auto call = [&] { result = function(args...); };
    detail::RunHostCall(std::cref(call));
    return result;
  }
}

}  // namespace bv
