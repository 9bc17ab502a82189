#include "foundation/Base64.h"

namespace bv {

std::string EncodeBase64(std::string_view bytes) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr std::size_t kGroupBytes = 3;
  constexpr std::size_t kGroupDigits = 4;
  constexpr int kByteBits = 8;
  constexpr int kDigitBits = 6;

  std::string text;
  text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits);
  for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
    const std::string_view group = bytes.substr(start, kGroupBytes);
    unsigned bits = 0;
    for (std::size_t i = 0; i < kGroupBytes; ++i) {
      bits = bits << kByteBits | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
    }
    for (std::size_t i = 0; i < kGroupDigits; ++i) {
      text += i <= group.size() ? kAlphabet[(bits >> (kGroupDigits - 1 - i) * kDigitBits) % kAlphabet.size()] : '=';
    }
  }
  return text;
}

}  // namespace bv
