// What the readers of picture files share. None of them trusts a number that it finds in a file.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/core/Win32.h"

namespace bv {

// Throws EInvalidGraphic.
[[noreturn]] void RaiseInvalidGraphic(std::string_view reason);

// Throws EInvalidGraphic unless a picture of that size has pixels and can reasonably be held in memory.
SIZE CheckPictureSize(std::int64_t width, std::int64_t height);

// Throws EInvalidGraphic unless `bytes` has all of that range.
std::string_view BytesAt(std::string_view bytes, std::uint64_t offset, std::uint64_t count);

template <class T>
T RecordAt(std::string_view bytes, std::uint64_t offset) {
  T record;
  std::memcpy(&record, BytesAt(bytes, offset, sizeof record).data(), sizeof record);
  return record;
}

// The way out of a C library whose error callback must not return.
class CodecGuard : NonCopyable {
 public:
  // Runs `calls`, which must hold nothing that has a destructor. Throws EInvalidGraphic when they end in Fail.
  template <class F>
  void Run(const F& calls) {
    if (setjmp(exit_) != 0) RaiseInvalidGraphic(reason_);
    calls();
  }

  // Only from within Run.
  [[noreturn]] void Fail(std::string_view reason);

 private:
  static constexpr std::size_t kReasonCapacity = 200;

  std::jmp_buf exit_;
  char reason_[kReasonCapacity + 1] = {};
};

}  // namespace bv
