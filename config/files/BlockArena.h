// Memory for many small objects that mostly go at once, such as the elements of a loaded file.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace bv {

// Hands out memory from blocks of a fixed size, which it frees only when it goes itself. Unlike a monotonic buffer,
// whose blocks grow, it leaves at most a block's end unused. Memory given back serves the next request of its size, so
// that what is removed and added again takes no more room. A large request gets a block of its own, which is freed
// when it is given back.
class TBlockArena final : public std::pmr::memory_resource {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // For when all that the arena has handed out goes, and then the arena: what is given back from now on is left where
  // it is, as taking note of it would only cost time.
  void Abandon() { abandoned_ = true; }

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* room, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  // The next `size` bytes of the current block, which has room for them.
  void* TakeNext(std::size_t size) {
    void* const room = next_;
    next_ = static_cast<std::byte*>(next_) + size;
    left_ -= size;
    return room;
  }
  void* Carve(std::size_t size, std::size_t alignment);
  void* OwnBlock(std::size_t size);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  void* next_ = nullptr;
  std::size_t left_ = 0;
  // For each size, the room of that size given back last, which holds the one given back before it. It lies in the
  // blocks, from the first time that anything is given back.
  void** given_back_ = nullptr;
  std::unordered_map<void*, std::unique_ptr<std::byte[]>> own_blocks_;
  bool abandoned_ = false;
};

}  // namespace bv
