// The control word of the x87 unit, which belongs to the thread and so is shared with the host.
#pragma once

#include <cstdint>

namespace bv {

// The bits that mask the six floating-point exceptions.
inline constexpr std::uint16_t kFpuExceptionMask = 0x003F;
// All exceptions masked, the full precision of `long double`, rounding to nearest.
inline constexpr std::uint16_t kFpuStandardControl = 0x037F;

inline std::uint16_t FpuControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

// Also clears the pending exceptions, which would otherwise strike as soon as they are unmasked.
inline void SetFpuControlWord(std::uint16_t word) { asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory"); }

}  // namespace bv
