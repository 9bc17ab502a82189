// Sequences of bytes with a position, in memory or in a file. Bytes are held in std::string and std::string_view.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Scope.h"

namespace bv {

// The text as UTF-16, low byte first.
inline std::string_view BytesOf(std::wstring_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

// Every operation throws EStreamError when the medium fails.
class TStream : NonCopyable {
 public:
  virtual ~TStream() = default;

  // Returns the number of bytes read, which is below `count` only at the end.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes all of `bytes`.
  virtual void Write(std::string_view bytes) = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;
  virtual void SetSize(std::int64_t size) = 0;

  // The bytes from the position to the end.
  std::string ReadToEnd();
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // A copy of `bytes`, with the position at its start.
  explicit TMemoryStream(std::string_view bytes);

  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(std::string_view bytes) override;
  std::int64_t Position() const override { return position_; }
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override { return size_; }
  // Bytes that are added read as 0; the size 0 frees the memory.
  void SetSize(std::int64_t size) override;

  void Clear() { SetSize(0); }
  std::size_t Capacity() const { return capacity_; }
  // The whole content; valid until the stream is changed.
  std::string_view Bytes() const { return {memory_.get(), size_}; }

 protected:
  // Decides the capacity to reallocate to when `requested` bytes, more than 0, are needed: with `spare`, room for
  // the writes to come; without, the least that the stream takes for them. When the spare room is not to be had, the
  // least is asked for; when that is not to be had either, the stream stays as it was and EStreamError is thrown.
  virtual std::size_t Realloc(std::size_t requested, bool spare) const;

 private:
  struct Free {
    void operator()(char* memory) const { std::free(memory); }
  };

  void SetCapacity(std::int64_t requested);

  std::unique_ptr<char, Free> memory_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t position_ = 0;
};

enum class FileMode {
  Read,        // an existing file; others may read it
  ReadShared,  // an existing file; others may read and write it
  Create,      // a new or emptied file, for reading and writing; shared with nobody
};

// Opens a file. On failure the result is empty and GetLastError tells why.
UniqueHandle TryOpenFile(std::wstring_view file_name, FileMode mode);

// Throws EFCreateError with the file's name and the reason.
[[noreturn]] void RaiseFileCreateError(std::wstring_view file_name, DWORD error);

class TFileStream : public TStream {
 public:
  // Throws EFOpenError or EFCreateError with the file's name and the reason.
  TFileStream(std::wstring_view file_name, FileMode mode);
  explicit TFileStream(UniqueHandle file) : file_(std::move(file)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(std::string_view bytes) override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;
  void SetSize(std::int64_t size) override;

  // Returns when all that has been written is on the medium.
  void Flush();
  HANDLE Handle() const { return file_.Get(); }

 private:
  UniqueHandle file_;
};

// The bytes of a resource, valid while `module` is loaded; empty when it has none of that type and name.
// The module is trusted; for a file from outside there is ResourceFile.
std::string_view ResourceBytes(HMODULE module, const wchar_t* type, const wchar_t* name);

}  // namespace bv
