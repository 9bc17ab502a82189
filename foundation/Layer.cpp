#include "foundation/Layer.h"

#include "foundation/DataExecutionPrevention.h"
#include "foundation/NextNummernCache.h"
#include "foundation/_4Files.h"
#include "foundation/_4System.h"
#include "platform/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {InstallWideStringFixes},
    {nullptr, EndFiles},
    {CheckSystemRequirements},
    {StartNextNummernCache, EndNextNummernCache},
};

}  // namespace

constinit const Layer kFoundationLayer{&kPlatformLayer, kModules};

}  // namespace bv
