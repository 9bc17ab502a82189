// Base64 with the standard alphabet.
#pragma once

#include <string>
#include <string_view>

namespace bv {

// Padded with "=", without line breaks.
std::string EncodeBase64(std::string_view bytes);

}  // namespace bv
