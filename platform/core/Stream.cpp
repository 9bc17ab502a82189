#include "platform/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

// The most bytes that are held in one piece of memory.
constexpr std::int64_t kMaxMemorySize = INT32_MAX;

constexpr std::wstring_view kReadError = L"Stream-Lesefehler";
constexpr std::wstring_view kWriteError = L"Stream-Schreibfehler";
constexpr std::wstring_view kSeekError = L"Ungültige Stream-Position";

[[noreturn]] void RaiseOutOfMemory() {
  throw EStreamError(L"Expandieren des Speicher-Stream wegen Speichermangel nicht möglich");
}

void CheckFileCall(BOOL succeeded, std::wstring_view failure) {
  if (succeeded) return;
  const std::wstring reason = SysErrorMessage(GetLastError());
  throw EStreamError(Concat({failure, L". ", reason}));
}

std::int64_t Seek(HANDLE file, std::int64_t distance, DWORD origin) {
  LARGE_INTEGER position;
  CheckFileCall(SetFilePointerEx(file, {.QuadPart = distance}, &position, origin), kSeekError);
  return position.QuadPart;
}

}  // namespace

std::string TStream::ReadToEnd() {
  const std::int64_t rest = std::max<std::int64_t>(Size() - Position(), 0);
  std::string bytes;
  if (std::cmp_greater(rest, bytes.max_size())) RaiseOutOfMemory();
  bytes.resize(static_cast<std::size_t>(rest));
  bytes.resize(Read(bytes.data(), bytes.size()));
  return bytes;
}

TMemoryStream::TMemoryStream(std::string_view bytes) {
  TMemoryStream::Write(bytes);
  position_ = 0;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  if (position_ >= size_) return 0;
  count = Bytes().copy(static_cast<char*>(buffer), count, position_);
  position_ += count;
  return count;
}

void TMemoryStream::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::int64_t end = std::int64_t{position_} + bytes.size();
  std::string own_bytes;
  if (end > capacity_) {
    // Bytes out of this very stream would not survive the reallocation.
    const char* const memory = memory_.get();
    if (!std::less()(bytes.data(), memory) && std::less()(bytes.data(), memory + size_)) bytes = own_bytes = bytes;
    SetCapacity(end);
  }
  if (position_ > size_) std::memset(memory_.get() + size_, 0, position_ - size_);
  std::memmove(memory_.get() + position_, bytes.data(), bytes.size());
  position_ += bytes.size();
  size_ = std::max(size_, position_);
}

void TMemoryStream::SetPosition(std::int64_t position) {
  if (position < 0 || position > kMaxMemorySize) throw EStreamError(kSeekError);
  position_ = static_cast<std::size_t>(position);
}

void TMemoryStream::SetSize(std::int64_t size) {
  if (size < 0) throw EStreamError(kSeekError);
  SetCapacity(size);
  const auto new_size = static_cast<std::size_t>(size);
  if (new_size > size_) std::memset(memory_.get() + size_, 0, new_size - size_);
  size_ = new_size;
  position_ = std::min(position_, size_);
}

std::size_t TMemoryStream::Realloc(std::size_t requested, bool spare) const {
  return spare && requested > capacity_ ? std::max(requested, capacity_ + capacity_ / 2) : requested;
}

void TMemoryStream::SetCapacity(std::int64_t requested) {
  if (requested > kMaxMemorySize) RaiseOutOfMemory();
  std::size_t capacity = requested > 0 ? Realloc(static_cast<std::size_t>(requested), true) : 0;
  if (capacity == capacity_) return;
  char* memory = nullptr;
  if (capacity > 0) {
    memory = static_cast<char*>(std::realloc(memory_.get(), capacity));
    if (!memory) {
      const std::size_t least = Realloc(static_cast<std::size_t>(requested), false);
      if (least < capacity) memory = static_cast<char*>(std::realloc(memory_.get(), capacity = least));
    }
    if (!memory) RaiseOutOfMemory();
    std::ignore = memory_.release();  // realloc has taken it
  }
  memory_.reset(memory);
  capacity_ = capacity;
}

UniqueHandle TryOpenFile(std::wstring_view file_name, FileMode mode) {
  const bool create = mode == FileMode::Create;
  const DWORD access = create ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  DWORD share = create ? 0 : FILE_SHARE_READ;
  if (mode == FileMode::ReadShared) share |= FILE_SHARE_WRITE;

  // Freeing the name must not change the error.
  DWORD error = ERROR_SUCCESS;
  const ScopeExit restore_error([&] { SetLastError(error); });
  const std::wstring name(file_name);
  UniqueHandle file(CreateFileW(name.c_str(), access, share, nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  error = GetLastError();
  return file;
}

void RaiseFileCreateError(std::wstring_view file_name, DWORD error) {
  throw EFCreateError(Concat({L"Datei \"", file_name, L"\" kann nicht erstellt werden. ", SysErrorMessage(error)}));
}

TFileStream::TFileStream(std::wstring_view file_name, FileMode mode) : file_(TryOpenFile(file_name, mode)) {
  if (file_) return;
  const DWORD error = GetLastError();
  if (mode == FileMode::Create) RaiseFileCreateError(file_name, error);
  throw EFOpenError(Concat({L"Datei \"", file_name, L"\" kann nicht geöffnet werden. ", SysErrorMessage(error)}));
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  DWORD read = 0;
  CheckFileCall(ReadFile(Handle(), buffer, count, &read, nullptr), kReadError);
  return read;
}

void TFileStream::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    CheckFileCall(WriteFile(Handle(), bytes.data(), bytes.size(), &written, nullptr) && written > 0, kWriteError);
    bytes.remove_prefix(written);
  }
}

std::int64_t TFileStream::Position() const { return Seek(Handle(), 0, FILE_CURRENT); }

void TFileStream::SetPosition(std::int64_t position) { Seek(Handle(), position, FILE_BEGIN); }

std::int64_t TFileStream::Size() const {
  LARGE_INTEGER size;
  CheckFileCall(GetFileSizeEx(Handle(), &size), kReadError);
  return size.QuadPart;
}

void TFileStream::Flush() { CheckFileCall(FlushFileBuffers(Handle()), kWriteError); }

void TFileStream::SetSize(std::int64_t size) {
  const std::int64_t position = Position();
  SetPosition(size);
  CheckFileCall(SetEndOfFile(Handle()), kWriteError);
  SetPosition(std::min(position, size));
}

std::string_view ResourceBytes(HMODULE module, const wchar_t* type, const wchar_t* name) {
  const HRSRC resource = FindResourceW(module, name, type);
  const void* const bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), SizeofResource(module, resource)};
}

}  // namespace bv
