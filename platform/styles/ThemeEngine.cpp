#include "platform/styles/ThemeEngine.h"

#include <algorithm>

#include "platform/styles/VisualStyle.h"

namespace bv {
namespace {

constinit const VisualStyle* applied_style = nullptr;

const PartAppearance* Find(StyledPart part, StyledLook look = {}) {
  return applied_style ? applied_style->Find(part, look) : nullptr;
}

}  // namespace

void ApplyStyle(const VisualStyle* style) { applied_style = style; }

bool HasStyledPart(StyledPart part) { return Find(part) != nullptr; }

bool DrawStyledPart(TCanvas& canvas, StyledPart part, StyledLook look, const RECT& rect) {
  const PartAppearance* appearance = Find(part, look);
  if (appearance) appearance->Picture.Draw(canvas, rect);
  return appearance != nullptr;
}

std::optional<SIZE> StyledPartSize(StyledPart part) {
  const PartAppearance* appearance = Find(part);
  if (!appearance) return std::nullopt;
  return appearance->Picture.Size;
}

std::optional<RECT> StyledContentRect(StyledPart part, const RECT& rect) {
  const PartAppearance* appearance = Find(part);
  if (!appearance) return std::nullopt;
  const StyleMargins& margins = appearance->ContentMargins;
  const POINT origin{rect.left + margins.Left, rect.top + margins.Top};
  return RECT{origin.x, origin.y, std::max(origin.x, rect.right - margins.Right),
              std::max(origin.y, rect.bottom - margins.Bottom)};
}

std::optional<TColor> StyledTextColor(StyledPart part, StyledLook look) {
  const PartAppearance* appearance = Find(part, look);
  return appearance ? appearance->TextColor : std::nullopt;
}

}  // namespace bv
