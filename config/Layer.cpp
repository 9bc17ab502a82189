#include "config/Layer.h"

#include "config/catalogue/KivConfigConstDisplayAliases.h"
#include "ui/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {nullptr, EndDisplayAliases},
};

}  // namespace

constinit const Layer kConfigLayer{&kUiLayer, kModules};

}  // namespace bv
