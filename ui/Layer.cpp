#include "ui/Layer.h"

#include "foundation/Layer.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {StartTranslation, EndTranslation},
};

}  // namespace

constinit const Layer kUiLayer{&kFoundationLayer, kModules};

}  // namespace bv
