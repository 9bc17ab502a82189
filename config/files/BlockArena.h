// Memory for many small objects that all go at once, such as the elements of a loaded file.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace bv {

// Hands out memory from blocks of a fixed size, and gives it back only when it goes itself. Unlike a monotonic buffer,
// whose blocks grow, it leaves at most a block's end unused, and a large request gets a block of its own.
class TBlockArena final : public std::pmr::memory_resource {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  void* next_ = nullptr;
  std::size_t left_ = 0;
};

}  // namespace bv
