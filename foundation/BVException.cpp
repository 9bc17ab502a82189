#include "foundation/BVException.h"

#include "platform/core/Text.h"

namespace bv {

std::wstring GetExceptionWideMessage(const std::exception& error) {
  const auto* const wide = dynamic_cast<const BVException*>(&error);
  return wide ? wide->WideMessage : AnsiToWide(error.what());
}

void DebugTrace(std::wstring_view /*text*/) {}

}  // namespace bv
