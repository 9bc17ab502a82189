// Standard UTF-8, in which a character beyond U+FFFF takes four bytes. (WideToUtf8 speaks the host's dialect.)
#pragma once

#include "platform/core/Win32.h"

namespace bv {

inline constexpr int kMaxUtf8Length = 4;

constexpr char32_t JoinSurrogates(wchar_t high, wchar_t low) {
  return 0x10000 + ((high - HIGH_SURROGATE_START) << 10) + (low - LOW_SURROGATE_START);
}

// Writes the bytes of `character` and returns their end.
constexpr char* PutUtf8(char* out, char32_t character) {
  if (character < 0x80) {
    *out++ = static_cast<char>(character);
    return out;
  }
  constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  *out++ = static_cast<char>(kLeadBits[following] | character >> 6 * following);
  while (following-- > 0) *out++ = static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
  return out;
}

}  // namespace bv
