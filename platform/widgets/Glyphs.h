// The small signs on buttons and in menus, drawn with smooth edges in any size.
#pragma once

#include <cstdint>

#include "platform/graphics/Canvas.h"

namespace bv {

enum class GlyphShape : std::uint8_t { ArrowRight, CheckMark, RingedChevronDown, RingedChevronUp };

void DrawGlyph(TCanvas& canvas, GlyphShape shape, POINT at, int size, TColor color);

}  // namespace bv
