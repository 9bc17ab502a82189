#include "platform/Layer.h"

#include "platform/core/UiQueue.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {StartUiQueue, EndUiQueue},
};

}  // namespace

constinit const Layer kPlatformLayer{nullptr, kModules};

}  // namespace bv
