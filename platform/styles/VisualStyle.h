// A visual style file of the Windows XP format: a resource library with INI texts and bitmaps.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/styles/PartPicture.h"
#include "platform/styles/ThemeEngine.h"

namespace bv {

// All that a style says about one part in one state.
struct PartAppearance {
  PartPicture Picture;
  StyleMargins ContentMargins;
  std::optional<TColor> TextColor;
};

class VisualStyle {
 public:
  // Reads the style's first colour scheme and size, with the pictures meant for that resolution. The file is read as
  // data and is not kept open. Throws when it is missing, is no style or is damaged.
  VisualStyle(std::wstring_view file_name, int pixels_per_inch);

  // Null when the style has no picture for it.
  const PartAppearance* Find(StyledPart part, StyledLook look) const;

 private:
  // For each state, in the order of the part's frames.
  std::map<StyledPart, std::vector<PartAppearance>> parts_;
};

}  // namespace bv
