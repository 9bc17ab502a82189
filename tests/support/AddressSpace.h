// Address space taken away, so that tests can make a large allocation fail without touching memory.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Win32.h"

namespace bv::test {

// Takes every free stretch of the address space of a megabyte or more but the room it is asked to leave, and gives them
// back when it goes: a block of that size or more then finds room only in what is left, and without touching memory.
class AddressSpaceTaken {
 public:
  explicit AddressSpaceTaken(std::size_t left) {
    constexpr std::size_t kLargest = std::size_t{1} << 30, kSmallest = std::size_t{1} << 20;
    blocks_.reserve(kBlocks);
    void* const kept = VirtualAlloc(nullptr, left, MEM_RESERVE, PAGE_NOACCESS);
    for (std::size_t size = kLargest; size >= kSmallest; size /= 2) {
      while (blocks_.size() < kBlocks) {
        void* const block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
        if (!block) break;
        blocks_.push_back(block);
      }
    }
    if (kept) VirtualFree(kept, 0, MEM_RELEASE);
  }
  AddressSpaceTaken(const AddressSpaceTaken&) = delete;
  AddressSpaceTaken& operator=(const AddressSpaceTaken&) = delete;
  ~AddressSpaceTaken() {
    for (void* block : blocks_) VirtualFree(block, 0, MEM_RELEASE);
  }

 private:
  static constexpr std::size_t kBlocks = 4096;
  std::vector<void*> blocks_;
};

}  // namespace bv::test
