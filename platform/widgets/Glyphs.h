// The small signs on buttons, drawn with smooth edges in any size.
#pragma once

#include <cstdint>

#include "platform/graphics/Canvas.h"

namespace bv {

enum class GlyphShape : std::uint8_t { ArrowRight, RingedChevronDown, RingedChevronUp };

void DrawGlyph(TCanvas& canvas, GlyphShape shape, POINT at, int size, TColor color);

}  // namespace bv
