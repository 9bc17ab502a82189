#include "platform/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {},
};

}  // namespace

constinit const Layer kPlatformLayer{nullptr, kModules};

}  // namespace bv
