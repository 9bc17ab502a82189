// Searches and deletes folder trees. Hidden and system files are found; hidden and system folders are not entered.
// Entries come in the file system's order, a folder's files before its sub-folders. An empty path searches the current
// folder, and an empty mask finds every file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/StringList.h"

namespace bv {

// A search with any other number finds nothing.
enum class FileSearchMode { RecursiveFullPaths = 0, RecursiveRelative = 1, FolderRelative = 2, FolderFullPaths = 3 };

// Appends the files that match `mask`, with their full paths or relative to `path`. With `process_messages` the
// application's messages are handled after each entry.
void FindFilesW(TWideStringList& list, std::wstring_view path, std::wstring_view mask, bool process_messages,
                bool recurse, bool full_paths);
void FindFilesByMode(TWideStringList& list, std::wstring_view path, std::wstring_view mask, FileSearchMode mode);
// Replaces the list's content with the full paths of the matching files of that one folder.
void ListFolderFiles(TWideStringList& list, std::wstring_view path, std::wstring_view mask);

// Appends the matching files to `result`, if given, and returns their total size; -1 without `file_exclusions`.
// Those name files relative to the program's folder. `folder_exclusions`, if given, name folders in full and without a
// trailing slash; their sub-folders are still searched. Both are compared without case.
std::int64_t FindFilesA(std::string_view path, std::string_view mask, FileSearchMode mode, TStringList* result,
                        const TStringList* file_exclusions, const TStringList* folder_exclusions);
// The full path of the first matching file of that one folder; empty when there is none.
std::string FindFirstMatchA(std::string_view path, std::string_view mask);

// Deletes what the folder holds, except hidden and system entries and, with `keep_files`, all files. A junction or
// symbolic link is removed and never followed. Each failure adds its ErrorCodeText to `errors`, if given. The
// application's messages are handled meanwhile.
// True means failure: the folder itself was to be removed and is still there.
bool DeleteDirectory(std::wstring_view path, bool remove_root, bool keep_files, TWideStringList* errors);

}  // namespace bv
