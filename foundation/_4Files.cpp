#include "foundation/_4Files.h"

#include <shellapi.h>
#include <zlib.h>

#include <vector>

#include "foundation/_4Paths.h"
#include "foundation/_4string.h"
#include "platform/core/Exception.h"
#include "platform/core/Module.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The temporary folder, once it has proved writable.
constinit Global<std::wstring> TempDirCache;

// None for a missing file or a folder.
std::optional<FILETIME> LastWriteTime(std::wstring_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(std::wstring(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (HasAllBits(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
  return data.ftLastWriteTime;
}

// The folder that GetCurrentDirectoryW or GetTempPathW gives; empty when it fails or needs more than `capacity`.
std::wstring QueryFolder(DWORD(WINAPI* query)(DWORD, wchar_t*), DWORD capacity) {
  std::wstring folder(capacity, L'\0');
  const DWORD length = query(capacity, folder.data());
  return folder.substr(0, length < capacity ? length : 0);
}

}  // namespace

bool UniForceDirectories(std::wstring_view path) {
  if (path.empty()) throw Exception(L"Verzeichnis kann nicht erstellt werden");
  if (UniDirectoryExists(path)) return true;
  const std::wstring folder = ExcludeTrailingSlashes(path);
  const std::wstring parent = ExtractPathByDelimiters(folder, L"\\/");
  if (!parent.empty() && parent != folder && !UniForceDirectories(parent)) return false;
  if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
  // Another process may have been faster.
  return GetLastError() == ERROR_ALREADY_EXISTS && UniDirectoryExists(folder);
}

bool UniDeleteFile(std::wstring_view path) { return DeleteFileW(std::wstring(path).c_str()); }

bool UniRemoveDir(std::wstring_view path) { return RemoveDirectoryW(std::wstring(path).c_str()); }

std::wstring UniGetCurrentDir() {
  constexpr DWORD kCapacity = 5000;
  return QueryFolder(GetCurrentDirectoryW, kCapacity);
}

UniqueModule UniLoadLibrary(std::wstring_view path) { return UniqueModule(LoadLibraryW(std::wstring(path).c_str())); }

UniqueModule UniLoadLibraryEx(std::wstring_view path, HANDLE file_handle, DWORD flags) {
  return UniqueModule(LoadLibraryExW(std::wstring(path).c_str(), file_handle, flags));
}

bool HasFileAttributes(std::wstring_view path, DWORD attributes) {
  const DWORD present = GetFileAttributesW(std::wstring(path).c_str());
  return present != INVALID_FILE_ATTRIBUTES && HasAllBits(present, attributes);
}

bool UniFileExists(std::wstring_view path) { return LastWriteTime(path).has_value(); }

bool UniDirectoryExists(std::wstring_view path) { return UniIsDirectory(path); }

bool UniIsDirectory(std::wstring_view path) { return HasFileAttributes(path, FILE_ATTRIBUTE_DIRECTORY); }

std::optional<TDateTime> GetFileDateTime(std::wstring_view path) {
  const auto written = LastWriteTime(path);
  FILETIME local;
  SYSTEMTIME calendar;
  if (!written || !FileTimeToLocalFileTime(&*written, &local) || !FileTimeToSystemTime(&local, &calendar)) {
    return std::nullopt;
  }
  // A file system can hold years that a date cannot.
  std::optional<TDateTime> time;
  IgnoreErrors([&] { time = SystemTimeToDateTime(calendar); });
  return time;
}

std::int64_t UniFileSize(std::wstring_view path) {
  WIN32_FIND_DATAW entry;
  const UniqueFind search(FindFirstFileW(std::wstring(path).c_str(), &entry));
  if (!search || HasAllBits(entry.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY)) return -1;
  return std::int64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow;
}

bool IsSourceNewer(std::wstring_view first, std::wstring_view second) {
  // No time at all is earlier than any time.
  return GetFileDateTime(second) > GetFileDateTime(first);
}

bool IsFileWriteProtected(std::wstring_view path, bool ignore_in_use) {
  // Not every system holds a privileged user to this attribute.
  if (HasFileAttributes(path, FILE_ATTRIBUTE_READONLY)) return true;
  const std::wstring name(path);
  const auto try_open = [&name](DWORD disposition, DWORD flags) -> DWORD {
    const UniqueHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, disposition, flags, nullptr));
    return file ? ERROR_SUCCESS : GetLastError();
  };
  DWORD error = try_open(OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  // Deleting by name could hit a file that another process has just put there.
  if (error == ERROR_FILE_NOT_FOUND) error = try_open(CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE);
  if (error == ERROR_FILE_EXISTS) error = try_open(OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  const bool in_use =
      error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_BUFFER_EXCEEDED;
  return error != ERROR_SUCCESS && !(ignore_in_use && in_use);
}

UniqueIcon ExtractFileIcon(std::wstring_view path, bool large, int index) {
  HICON icon = nullptr;
  const UINT count =
      ExtractIconExW(std::wstring(path).c_str(), index, large ? &icon : nullptr, large ? nullptr : &icon, 1);
  return UniqueIcon(count == 1 ? icon : nullptr);
}

bool SkipUtf8Bom(TStream& stream) {
  if (stream.Size() < std::ssize(kUtf8Bom)) return false;
  char start[kUtf8Bom.size()];
  if (std::string_view(start, stream.Read(start, sizeof start)) == kUtf8Bom) return true;
  stream.SetPosition(0);
  return false;
}

std::string_view SkipUtf8Bom(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  return bytes;
}

std::uint32_t FileCrc32(std::wstring_view path) {
  constexpr std::size_t kChunkSize = 65521;
  if (!UniFileExists(path)) return 0;
  TFileStream file(path, FileMode::ReadShared);
  std::vector<Bytef> chunk(kChunkSize);
  uLong crc = 0;
  while (const std::size_t count = file.Read(chunk.data(), chunk.size())) crc = crc32(crc, chunk.data(), count);
  return crc;
}

std::wstring ErrorCodeText() {
  const DWORD error = GetLastError();
  if (static_cast<std::int32_t>(error) <= 0) return {};
  const std::wstring message = SysErrorMessage(error);
  const std::wstring code = IntToHex(error, 8);
  return message.empty() ? WideFormatStr(L"ErrorCode: %s", {code})
                         : WideFormatStr(L"%s ErrorCode: %s", {message, code});
}

std::wstring CheckTempDir() {
  constexpr DWORD kCapacity = 499;
  if (TempDirCache) return *TempDirCache;
  const std::wstring folder = ExcludeTrailingSlashes(QueryFolder(GetTempPathW, kCapacity));
  const std::wstring probe = Concat({folder, L"\\", FixFileName(NewGuidText()), L".tmp"});
  if (!UniDirectoryExists(folder) || !TryOpenFile(probe, FileMode::Create)) {
    throw Exception(L"Cannot write to temp-directory: " + folder);
  }
  UniDeleteFile(probe);
  return TempDirCache.Create(folder);
}

void EndFiles() { TempDirCache.Destroy(); }

}  // namespace bv
