// GIF files, decoded by Windows once their structure is known to be whole.
#pragma once

#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace bv {

// Whether `bytes` begin like a GIF file.
bool IsGifFile(std::string_view bytes);

// The first frame, with its transparency. Throws EInvalidGraphic for a damaged or absurdly large picture.
TBitmap DecodeGifFile(std::string_view bytes);

}  // namespace bv
