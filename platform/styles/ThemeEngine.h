// Draws controls from the pictures of a visual style, in this module's windows only. Without an applied style, and for
// whatever a style does not define, every operation here answers false or nothing and a control draws itself as usual.
#pragma once

#include <optional>

#include "platform/graphics/Canvas.h"

namespace bv {

class VisualStyle;

enum class StyledPart { PushButton, CheckBox, RadioButton, ProgressTrack, ProgressFill, HeaderItem, ToolButton };

// A part that does not know a state looks as it does in Normal. Default is that of the button which Enter presses.
enum class StyledState { Normal, Hot, Pressed, Disabled, Default };

struct StyledLook {
  StyledState State = StyledState::Normal;
  bool Checked = false;  // of a check box, a radio button or a tool button
};

// The style from which controls are drawn, null for none. It must live until another is applied.
void ApplyStyle(const VisualStyle* style);

bool HasStyledPart(StyledPart part);

// Draws the part over its background, which the caller has painted: pictures have transparent corners. The box of a
// check box or radio button keeps its size and lies in the middle of `rect`; the other parts fill it.
bool DrawStyledPart(TCanvas& canvas, StyledPart part, StyledLook look, const RECT& rect);

// The size of the part's picture for this screen's resolution.
std::optional<SIZE> StyledPartSize(StyledPart part);

// What the part's border leaves of `rect` for a caption, a focus rectangle or a progress bar's fill.
std::optional<RECT> StyledContentRect(StyledPart part, const RECT& rect);

std::optional<TColor> StyledTextColor(StyledPart part, StyledLook look);

}  // namespace bv
