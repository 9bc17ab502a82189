#include "plugin/Layer.h"

#include "config/Layer.h"
#include "plugin/KivForms.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {nullptr, EndKivForms},
};

}  // namespace

constinit const Layer kPluginLayer{&kConfigLayer, kModules};

}  // namespace bv
