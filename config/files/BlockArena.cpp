#include "config/files/BlockArena.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace bv {
namespace {

// Every room starts and ends at a multiple of this, so that one given back fits any later request of its size and can
// hold a pointer to the next of its size.
constexpr std::size_t kUnit = sizeof(void*);
// Larger requests get blocks of their own, so that no more than this is left unused at a block's end.
constexpr std::size_t kMaxShared = TBlockArena::kBlockSize / 4;
// The sizes of rooms in the blocks, each in units.
constexpr std::size_t kSizes = kMaxShared / kUnit;
// Their list shares a block too.
static_assert(kSizes * sizeof(void*) <= kMaxShared);

// Even an empty request gets an address of its own.
std::size_t RoomFor(std::size_t bytes) { return (std::max(bytes, std::size_t{1}) + kUnit - 1) / kUnit * kUnit; }

// Where the rooms of that size, which is at most kMaxShared, are kept.
std::size_t SizeIndex(std::size_t size) { return size / kUnit - 1; }

}  // namespace

void* TBlockArena::do_allocate(std::size_t bytes, std::size_t alignment) {
  const std::size_t size = RoomFor(bytes);
  if (size > kMaxShared) return OwnBlock(size);
  if (alignment <= kUnit) {
    if (given_back_) {
      if (void*& last = given_back_[SizeIndex(size)]) {
        void* const room = last;
        std::memcpy(&last, room, sizeof last);
        return room;
      }
    }
    // Every room ends at a multiple of the unit, so the next one starts there.
    if (size <= left_) return TakeNext(size);
  }
  return Carve(size, std::max(alignment, kUnit));
}

void* TBlockArena::OwnBlock(std::size_t size) {
  // The heap aligns a block for any type.
  auto block = std::make_unique_for_overwrite<std::byte[]>(size);
  void* const room = block.get();
  own_blocks_.emplace(room, std::move(block));
  return room;
}

void* TBlockArena::Carve(std::size_t size, std::size_t alignment) {
  if (!std::align(alignment, size, next_, left_)) {
    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize)).get();
    left_ = kBlockSize;
    if (!std::align(alignment, size, next_, left_)) throw std::bad_alloc();
  }
  return TakeNext(size);
}

void TBlockArena::do_deallocate(void* room, std::size_t bytes, std::size_t) {
  if (abandoned_) return;
  const std::size_t size = RoomFor(bytes);
  if (size > kMaxShared) {
    own_blocks_.erase(room);
    return;
  }
  if (!given_back_) {
    // Should memory run out, the room is lost until the arena goes.
    try {
      given_back_ = static_cast<void**>(Carve(kSizes * sizeof(void*), alignof(void*)));
    } catch (...) {
      return;
    }
    std::fill_n(given_back_, kSizes, nullptr);
  }
  void*& last = given_back_[SizeIndex(size)];
  std::memcpy(room, &last, sizeof last);
  last = room;
}

}  // namespace bv
