#include "ui/Layer.h"

#include "foundation/Layer.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {},
};

}  // namespace

constinit const Layer kUiLayer{&kFoundationLayer, kModules};

}  // namespace bv
