// The common look of the components on the plug-in's forms.
#pragma once

namespace bv {

class TComponent;

// Turns a system colour in the property "Color" into the colour that it stands for now, and applies the settings that
// go with the component's kind. What a component lacks is skipped.
void RestyleComponent(TComponent& component);

}  // namespace bv
