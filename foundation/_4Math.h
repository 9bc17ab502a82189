// Small numeric helpers.
#pragma once

namespace bv {

// The nearest integer, halves going away from zero. It must fit 32 bits.
constexpr int RoundHalfAway(long double x) { return static_cast<int>(x >= 0 ? x + 0.5L : x - 0.5L); }

// The Boolean in a window message's parameter.
constexpr bool IsNonZero(int value) { return value != 0; }

constexpr int BoolToInt(bool value) { return value ? 1 : 0; }

}  // namespace bv
