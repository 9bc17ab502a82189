#include "plugin/Layer.h"

#include "config/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {},
};

}  // namespace

constinit const Layer kPluginLayer{&kConfigLayer, kModules};

}  // namespace bv
