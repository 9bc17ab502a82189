// Single files and folders. Unless an operation says otherwise, it reports failure by its result and throws nothing.
// Searching and deleting whole trees is in _4FileSearch.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/Handle.h"

namespace bv {

class TStream;

// Creates the folder and every missing parent. Throws Exception for an empty path.
bool UniForceDirectories(std::wstring_view path);
bool UniDeleteFile(std::wstring_view path);
// Removes an empty folder.
bool UniRemoveDir(std::wstring_view path);
std::wstring UniGetCurrentDir();

UniqueModule UniLoadLibrary(std::wstring_view path);
UniqueModule UniLoadLibraryEx(std::wstring_view path, HANDLE file_handle, DWORD flags);

// Whether there is such a file or folder and it has all of those FILE_ATTRIBUTE_ bits.
bool HasFileAttributes(std::wstring_view path, DWORD attributes);
// False for a folder.
bool UniFileExists(std::wstring_view path);
bool UniDirectoryExists(std::wstring_view path);
bool UniIsDirectory(std::wstring_view path);
constexpr bool HasAllBits(std::uint32_t value, std::uint32_t mask) { return (value & mask) == mask; }

// The local time of the last write; none for a missing file or a folder.
std::optional<TDateTime> GetFileDateTime(std::wstring_view path);
// -1 for a missing file or a folder.
std::int64_t UniFileSize(std::wstring_view path);
// Whether `second` exists and was written later than `first`, or `first` is missing.
bool IsSourceNewer(std::wstring_view first, std::wstring_view second);

// Whether the file cannot be opened for writing or, when missing, cannot be created. With `ignore_in_use`, a file that
// someone else holds does not count as protected. Leaves no file behind.
bool IsFileWriteProtected(std::wstring_view path, bool ignore_in_use);

UniqueIcon ExtractFileIcon(std::wstring_view path, bool large, int index);

// Whether the stream's next bytes are the UTF-8 byte-order mark. It then stands behind them, and otherwise at its
// start; a stream shorter than the mark is not moved.
bool SkipUtf8Bom(TStream& stream);
// The bytes behind a UTF-8 byte-order mark at their start, or all of them.
std::string_view SkipUtf8Bom(std::string_view bytes);

// The CRC-32 of ISO 3309; 0 for a missing file. Throws EStreamError for a file that cannot be read.
std::uint32_t FileCrc32(std::wstring_view path);

// Windows' message and number for the thread's last error; empty when there is none.
std::wstring ErrorCodeText();

// The temporary folder without a trailing slash. Throws Exception unless a file can be created there; once that has
// worked, it is not tried again.
std::wstring CheckTempDir();

void EndFiles();

}  // namespace bv
