#include "platform/core/Handle.h"

#include "platform/core/Exception.h"

namespace bv {

UniqueHandle NewEvent() {
  UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event) RaiseLastOSError();
  return event;
}

}  // namespace bv
