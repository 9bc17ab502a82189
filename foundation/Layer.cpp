#include "foundation/Layer.h"

#include "foundation/DataExecutionPrevention.h"
#include "platform/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {InstallWideStringFixes},
};

}  // namespace

constinit const Layer kFoundationLayer{&kPlatformLayer, kModules};

}  // namespace bv
