#include "foundation/FastMemoryStream.h"

#include <algorithm>

namespace bv {

std::size_t TFastMemoryStream::Realloc(std::size_t requested, bool spare) const {
  // Setting the size that the stream already has gives back the spare capacity.
  if (requested == Size()) return requested;
  // Growing by half of what it holds, the stream moves each byte a few times at most however small the writes are.
  const std::size_t capacity = Capacity();
  const std::size_t wanted = spare && requested > capacity ? std::max(requested, capacity + capacity / 2) : requested;
  const std::size_t low_bits = GrowStep - 1;
  return (wanted + low_bits) & ~low_bits;
}

}  // namespace bv
