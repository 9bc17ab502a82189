#include "foundation/BufferedZipFile.h"

#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "platform/core/Handle.h"

namespace bv {
namespace {

// The directory records of some hundred entries. Blocks start at multiples of it, so that the backward search for the
// end record, which reads pieces of 1 KiB one before the other, finds them in the buffer as well.
constexpr DWORD kBufferSize = 64 * 1024;
// A read as large as this gains nothing from the buffer, only a copy more: the library reads an entry in such pieces.
constexpr uLong kDirectReadSize = 4 * 1024;

// An open archive with the position that the library sees, which the system's file pointer follows only when the file
// itself is read.
class BufferedFile {
 public:
  explicit BufferedFile(UniqueHandle handle) : handle_(std::move(handle)) {
    if (LARGE_INTEGER size; GetFileSizeEx(handle_.Get(), &size)) size_ = size.QuadPart;
  }

  uLong Read(void* target, uLong size) {
    if (!Holds(size) && (size >= kDirectReadSize || !Fill(size))) return ReadFromFile(target, size);
    std::memcpy(target, buffer_ + (position_ - buffer_start_), size);
    position_ += size;
    return size;
  }

  ZPOS64_T Tell() const { return position_; }

  long Seek(ZPOS64_T offset, int origin) {
    // The sum wraps as the system's does.
    ZPOS64_T target = 0;
    DWORD method = 0;
    switch (origin) {
      case ZLIB_FILEFUNC_SEEK_SET: target = offset, method = FILE_BEGIN; break;
      case ZLIB_FILEFUNC_SEEK_CUR: target = position_ + offset, method = FILE_CURRENT; break;
      case ZLIB_FILEFUNC_SEEK_END:
        if (size_) target = *size_ + offset;
        method = FILE_END;
        break;
      default: return -1;
    }
    // A place within the file the system never refuses. Any other goes to the system, which refuses what it refused.
    if (size_ && target <= *size_) {
      position_ = target;
      return 0;
    }
    LARGE_INTEGER distance, moved;
    distance.QuadPart = static_cast<LONGLONG>(offset);
    if (!MoveTo(position_) || !SetFilePointerEx(handle_.Get(), distance, &moved, method)) {
      error_ = static_cast<int>(GetLastError());
      return -1;
    }
    position_ = moved.QuadPart;
    return 0;
  }

  // The system's error of the last read or seek that failed, as the library's own functions keep it.
  int Error() const { return error_; }

  // What the system says to a write on a file opened for reading only.
  uLong Write() {
    error_ = ERROR_ACCESS_DENIED;
    return 0;
  }

 private:
  bool Holds(uLong size) const { return position_ >= buffer_start_ && position_ - buffer_start_ + size <= buffered_; }

  // Reads the block around the position, or from the position where the read would pass the block's end. A failure
  // here is no failure of the read: the read then goes to the file.
  bool Fill(uLong size) {
    ZPOS64_T start = position_ / kBufferSize * kBufferSize;
    if (position_ + size > start + kBufferSize) start = position_;
    buffered_ = 0;
    DWORD count = 0;
    if (!MoveTo(start) || !ReadFile(handle_.Get(), buffer_, kBufferSize, &count, nullptr)) return false;
    buffer_start_ = start;
    buffered_ = count;
    return Holds(size);
  }

  uLong ReadFromFile(void* target, uLong size) {
    DWORD count = 0;
    if (!MoveTo(position_) || !ReadFile(handle_.Get(), target, size, &count, nullptr)) {
      const DWORD error = GetLastError();
      error_ = error == ERROR_HANDLE_EOF ? 0 : static_cast<int>(error);
    }
    position_ += count;
    return count;
  }

  bool MoveTo(ZPOS64_T position) {
    LARGE_INTEGER distance;
    distance.QuadPart = static_cast<LONGLONG>(position);
    return SetFilePointerEx(handle_.Get(), distance, nullptr, FILE_BEGIN);
  }

  UniqueHandle handle_;
  // Fixed while the file is open, which it is for reading alone. Unknown when the system cannot tell it; then every
  // seek goes to the system.
  std::optional<ZPOS64_T> size_;
  ZPOS64_T position_ = 0;
  int error_ = 0;
  ZPOS64_T buffer_start_ = 0;
  DWORD buffered_ = 0;
  char buffer_[kBufferSize];
};

BufferedFile& File(voidpf stream) { return *static_cast<BufferedFile*>(stream); }

voidpf ZCALLBACK Open(voidpf, const void* file_name, int mode) noexcept {
  if (!file_name || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  UniqueHandle handle(CreateFileW(static_cast<const wchar_t*>(file_name), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
  if (!handle) return nullptr;
  return new (std::nothrow) BufferedFile(std::move(handle));
}

uLong ZCALLBACK Read(voidpf, voidpf stream, void* target, uLong size) noexcept {
  return File(stream).Read(target, size);
}

uLong ZCALLBACK Write(voidpf, voidpf stream, const void*, uLong) noexcept { return File(stream).Write(); }

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) noexcept { return File(stream).Tell(); }

long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) noexcept {
  return File(stream).Seek(offset, origin);
}

int ZCALLBACK Close(voidpf, voidpf stream) noexcept {
  delete &File(stream);
  return 0;
}

int ZCALLBACK Error(voidpf, voidpf stream) noexcept { return File(stream).Error(); }

}  // namespace

zlib_filefunc64_def BufferedWideFileFunctions() { return {Open, Read, Write, Tell, Seek, Close, Error, nullptr}; }

}  // namespace bv
