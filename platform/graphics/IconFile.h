// The files of icons, cursors and animated cursors. Windows decodes an image once it is known to be whole.
#pragma once

#include <string_view>

#include "platform/graphics/Icon.h"

namespace bv {

// Whether `bytes` begin like one of these files.
bool IsIconFile(std::string_view bytes);

// See TIcon::LoadFromStream.
TIcon DecodeIconFile(std::string_view bytes);

}  // namespace bv
