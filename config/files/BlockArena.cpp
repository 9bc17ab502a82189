#include "config/files/BlockArena.h"

#include <algorithm>

namespace bv {
namespace {

// Larger requests get blocks of their own, so that no more than this is left unused at a block's end.
constexpr std::size_t kMaxShared = TBlockArena::kBlockSize / 4;

}  // namespace

void* TBlockArena::do_allocate(std::size_t bytes, std::size_t alignment) {
  // Even an empty request gets an address of its own.
  bytes = std::max(bytes, std::size_t{1});
  if (std::align(alignment, bytes, next_, left_)) {
    void* const room = next_;
    next_ = static_cast<std::byte*>(next_) + bytes;
    left_ -= bytes;
    return room;
  }
  // The heap aligns a block for any type.
  if (bytes > kMaxShared) return blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(bytes)).get();
  next_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize)).get();
  left_ = kBlockSize;
  return do_allocate(bytes, alignment);
}

}  // namespace bv
