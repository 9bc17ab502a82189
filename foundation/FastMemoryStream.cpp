#include "foundation/FastMemoryStream.h"

namespace bv {

std::size_t TFastMemoryStream::Realloc(std::size_t requested) const {
  // Setting the size that the stream already has gives back the spare capacity.
  if (requested == Size()) return requested;
  const std::size_t low_bits = GrowStep - 1;
  return (requested + low_bits) & ~low_bits;
}

}  // namespace bv
