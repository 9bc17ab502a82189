#include "platform/widgets/ExpandButton.h"

#include <algorithm>

#include "platform/widgets/Glyphs.h"

namespace bv {
namespace {

// Scaled.
constexpr int kGlyphSize = 17;
constexpr int kCaptionPadding = 3;

constexpr UINT kCaptionFlags = DT_SINGLELINE | DT_VCENTER;

}  // namespace

void TExpandButton::SetExpanded(bool expanded) {
  if (AssignIfChanged(expanded_, expanded)) ShowState();
}

void TExpandButton::SetCaptions(std::wstring_view collapsed, std::wstring_view expanded) {
  collapsed_caption_ = collapsed;
  expanded_caption_ = expanded;
  ShowState();
  AdjustSize();
}

void TExpandButton::ShowState() {
  SetCaption(expanded_ ? expanded_caption_ : collapsed_caption_);
  Invalidate();
}

void TExpandButton::Click() {
  SetExpanded(!expanded_);
  TButton::Click();
}

SIZE TExpandButton::FitSize(SIZE /*size*/) const {
  const MeasuringCanvas canvas(Font());
  const SIZE collapsed = canvas.MeasureString(collapsed_caption_, 0, kCaptionFlags);
  const SIZE expanded = canvas.MeasureString(expanded_caption_, 0, kCaptionFlags);
  const LONG glyph_size = ScalePixels(kGlyphSize);
  return {glyph_size + std::max(collapsed.cx, expanded.cx) + 2 * ScalePixels(kCaptionPadding),
          std::max({glyph_size, collapsed.cy, expanded.cy})};
}

void TExpandButton::Paint(TCanvas& canvas) {
  const StyledState state = Look().State;
  const bool lit = state == StyledState::Hot || state == StyledState::Pressed;
  const TColor text_color = Enabled() ? Font().Color() : clGrayText;
  const int glyph_size = ScalePixels(kGlyphSize);
  if (ShowsFocus()) canvas.FocusRect(ClientRect());

  DrawGlyph(canvas, expanded_ ? GlyphShape::RingedChevronUp : GlyphShape::RingedChevronDown,
            {0, (ClientHeight() - glyph_size) / 2}, glyph_size, lit ? clHotLight : text_color);
  canvas.SetTextColor(text_color);
  canvas.DrawString(Caption(), {glyph_size + ScalePixels(kCaptionPadding), 0, ClientWidth(), ClientHeight()},
                    kCaptionFlags | PrefixFlag());
}

}  // namespace bv
