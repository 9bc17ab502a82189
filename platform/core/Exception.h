// The exception classes of the platform layer. Code that reports errors catches std::exception, which also covers
// std::bad_alloc.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace bv {

// The base exception class. what() is the message in the system's ANSI code page.
class Exception : public std::runtime_error {
 public:
  explicit Exception(std::wstring_view message);
};

// A text that is not the number, date or colour it should be; a format that does not fit its arguments.
struct EConvertError : Exception {
  using Exception::Exception;
};
struct EListError : Exception {
  using Exception::Exception;
};
struct EStreamError : Exception {
  using Exception::Exception;
};
struct EFOpenError : EStreamError {
  using EStreamError::EStreamError;
};
struct EFCreateError : EStreamError {
  using EStreamError::EStreamError;
};
struct EInvalidGraphic : Exception {
  using Exception::Exception;
};
// A call that the object's state does not allow.
struct EInvalidOperation : Exception {
  using Exception::Exception;
};
struct EInvalidCast : Exception {
  using Exception::Exception;
};
struct EComponentError : Exception {
  using Exception::Exception;
};
struct EResNotFound : Exception {
  using Exception::Exception;
};

// A failed Windows call. The message holds the error number and Windows' text for it.
struct EOSError : Exception {
  explicit EOSError(std::uint32_t error_code);
  std::uint32_t ErrorCode;
};

[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseListIndexError(int index);

// Returns `index` when it lies in 0 .. count - 1 and throws EListError otherwise.
inline std::size_t CheckIndex(int index, std::size_t count) {
  if (static_cast<std::size_t>(index) >= count) RaiseListIndexError(index);
  return static_cast<std::size_t>(index);
}

}  // namespace bv
