// The exception whose message survives in full, and the trace procedure.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Exception.h"

namespace bv {

// what() holds the message as far as the ANSI code page can; WideMessage holds it unchanged.
struct BVException : Exception {
  explicit BVException(std::wstring_view message) : Exception(message), WideMessage(message) {}
  std::wstring WideMessage;
};

// WideMessage of a BVException, the widened what() of any other exception.
std::wstring GetExceptionWideMessage(const std::exception& error);

// Does nothing. Its calls mark places worth watching, and it is where to set a breakpoint.
void DebugTrace(std::wstring_view text);

}  // namespace bv
