// Draws from Windows' own visual style, for controls that paint themselves.
#pragma once

#include "platform/graphics/Canvas.h"

namespace bv {

// The class, part and state are those of <vsstyle.h>. Answers false, with nothing drawn, when Windows has no visual
// style or that lacks the class.
bool DrawSystemThemePart(TCanvas& canvas, const wchar_t* theme_class, int part, int state, const RECT& rect);

}  // namespace bv
