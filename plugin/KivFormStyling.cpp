#include "plugin/KivFormStyling.h"

#include "foundation/_4System.h"
#include "platform/graphics/Color.h"

namespace bv {
namespace {

void FixColor(TComponent& component) {
  const auto color = static_cast<TColor>(GetOrdPropByName(&component, "Color"));
  if (IsSystemColor(color)) SetOrdPropByName(&component, "Color", static_cast<int>(ColorToRGB(color)));
}

}  // namespace

void RestyleComponent(TComponent& component) { FixColor(component); }

}  // namespace bv
