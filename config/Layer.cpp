#include "config/Layer.h"

#include "ui/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {},
};

}  // namespace

constinit const Layer kConfigLayer{&kUiLayer, kModules};

}  // namespace bv
