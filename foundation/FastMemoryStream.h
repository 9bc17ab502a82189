// A memory stream for contents that grow by many small writes.
#pragma once

#include "platform/core/Stream.h"

namespace bv {

class TFastMemoryStream : public TMemoryStream {
 public:
  explicit TFastMemoryStream(bool large = false) : GrowStep(large ? kLargeStep : kSmallStep) {}

  // The capacity grows to multiples of this many bytes, a power of two, and by at least half of itself while the
  // address space has room for that, so that it stays below one and a half times the size plus one step.
  const int GrowStep;

 protected:
  std::size_t Realloc(std::size_t requested, bool spare) const override;

 private:
  static constexpr int kSmallStep = 8192;
  static constexpr int kLargeStep = 32768;
};

}  // namespace bv
