#include "foundation/_4FileSearch.h"

#include <algorithm>
#include <functional>

#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4string.h"
#include "platform/core/Text.h"
#include "platform/windowing/Application.h"

namespace bv {
namespace {

constexpr std::wstring_view kEverything = L"*.*";

// The entries that match a pattern, without "." and "..".
class Listing {
 public:
  explicit Listing(const std::wstring& pattern) : search_(FindFirstFileW(pattern.c_str(), &entry_)) {}

  // Moves to the first or the next entry; false when there is none.
  bool Next() {
    do {
      if (!search_ || (std::exchange(started_, true) && !FindNextFileW(search_.Get(), &entry_))) return false;
    } while (Name() == L"." || Name() == L"..");
    return true;
  }

  std::wstring_view Name() const { return entry_.cFileName; }
  bool IsFolder() const { return entry_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY; }
  bool IsHiddenOrSystem() const { return entry_.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM); }

 private:
  WIN32_FIND_DATAW entry_;
  UniqueFind search_;
  bool started_ = false;
};

// Every folder here ends with a backslash.
struct FileSearch {
  std::wstring_view Mask;
  bool Recurse = false;
  bool ProcessMessages = false;
  std::function<void(const std::wstring& folder, std::wstring_view name)> OnFile;

  // Returns false when a file with a blank name has stopped the search.
  bool Run(const std::wstring& folder) const {
    for (Listing files(Concat({folder, Mask.empty() ? kEverything : Mask})); files.Next(); AfterEntry()) {
      if (files.IsFolder()) continue;
      if (Trim(files.Name()).empty()) return false;
      OnFile(folder, files.Name());
    }
    if (!Recurse) return true;
    for (Listing entries(Concat({folder, kEverything})); entries.Next(); AfterEntry()) {
      if (entries.IsFolder() && !entries.IsHiddenOrSystem() && !Run(Concat({folder, entries.Name(), L"\\"}))) {
        return false;
      }
    }
    return true;
  }

  void AfterEntry() const {
    if (ProcessMessages) Application().ProcessMessages();
  }
};

std::wstring StartFolder(std::wstring_view path) {
  return AddTrailingBackslash(path.empty() ? UniGetCurrentDir() : path);
}

bool IsKnown(FileSearchMode mode) {
  return mode >= FileSearchMode::RecursiveFullPaths && mode <= FileSearchMode::FolderFullPaths;
}

bool Recurses(FileSearchMode mode) {
  return mode == FileSearchMode::RecursiveFullPaths || mode == FileSearchMode::RecursiveRelative;
}

bool GivesFullPaths(FileSearchMode mode) {
  return mode == FileSearchMode::RecursiveFullPaths || mode == FileSearchMode::FolderFullPaths;
}

bool Excludes(const TStringList* exclusions, std::wstring_view path) {
  if (!exclusions) return false;
  const std::string ansi_path = WideToAnsi(path);
  return std::ranges::any_of(*exclusions, [&](const std::string& entry) { return SameText(entry, ansi_path); });
}

// Returns whether `path` is still there after `remove`, and then notes why.
bool Survives(bool (*remove)(std::wstring_view), const std::wstring& path, TWideStringList* errors) {
  const std::wstring reason = remove(path) ? L"" : ErrorCodeText();
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  if (errors && !reason.empty()) errors->Add(reason);
  return true;
}

}  // namespace

void FindFilesW(TWideStringList& list, std::wstring_view path, std::wstring_view mask, bool process_messages,
                bool recurse, bool full_paths) {
  const std::wstring base = StartFolder(path);
  if (!UniDirectoryExists(base)) return;
  const std::wstring mask_folder =
      HasWildcards(mask) ? AddTrailingBackslash(ExcludeTrailingSlashes(UniExtractFilePath(mask))) : L"";
  const auto add = [&](const std::wstring& folder, std::wstring_view name) {
    list.Add(
        Concat({full_paths ? ExcludeTrailingSlashes(folder) + L'\\' : folder.substr(base.size()), mask_folder, name}));
  };
  FileSearch{mask, recurse, process_messages, add}.Run(base);
}

void FindFilesByMode(TWideStringList& list, std::wstring_view path, std::wstring_view mask, FileSearchMode mode) {
  if (IsKnown(mode)) FindFilesW(list, path, mask, false, Recurses(mode), GivesFullPaths(mode));
}

void ListFolderFiles(TWideStringList& list, std::wstring_view path, std::wstring_view mask) {
  list.Clear();
  FindFilesByMode(list, path, mask, FileSearchMode::FolderFullPaths);
}

std::int64_t FindFilesA(std::string_view path, std::string_view mask, FileSearchMode mode, TStringList* result,
                        const TStringList* file_exclusions, const TStringList* folder_exclusions) {
  if (!IsKnown(mode)) return 0;
  if (!file_exclusions) return -1;
  const std::wstring base = StartFolder(AnsiToWide(path));
  if (!UniDirectoryExists(base)) return 0;

  const std::size_t program_folder_length = GetExeDir().size() + 1;
  std::int64_t total_size = 0;
  const auto add = [&](const std::wstring& folder, std::wstring_view name) {
    if (Excludes(folder_exclusions, ExcludeTrailingSlashes(folder))) return;
    const std::wstring file = Concat({folder, name});
    if (Excludes(file_exclusions, file.substr(std::min(program_folder_length, folder.size())))) return;
    if (result) result->Add(WideToAnsi(file.substr(GivesFullPaths(mode) ? 0 : base.size())));
    total_size += std::max<std::int64_t>(UniFileSize(file), 0);
  };
  FileSearch{AnsiToWide(mask), Recurses(mode), false, add}.Run(base);
  return total_size;
}

std::string FindFirstMatchA(std::string_view path, std::string_view mask) {
  const TStringList no_exclusions;
  TStringList found;
  FindFilesA(path, mask, FileSearchMode::FolderFullPaths, &found, &no_exclusions, &no_exclusions);
  return found.Empty() ? std::string() : found[0];
}

bool DeleteDirectory(std::wstring_view path, bool remove_root, bool keep_files, TWideStringList* errors) {
  if (path.empty()) return false;
  const std::wstring folder(path);
  if (!HasFileAttributes(ExcludeTrailingSlashes(folder), FILE_ATTRIBUTE_REPARSE_POINT)) {
    const std::wstring prefix = AddTrailingBackslash(folder);
    for (Listing entries(Concat({prefix, kEverything})); entries.Next(); Application().ProcessMessages()) {
      if (entries.IsHiddenOrSystem()) continue;
      const std::wstring entry = Concat({prefix, entries.Name()});
      if (entries.IsFolder()) {
        DeleteDirectory(entry, true, keep_files, errors);
      } else if (!keep_files) {
        Survives(UniDeleteFile, entry, errors);
      }
    }
  }
  return remove_root && Survives(UniRemoveDir, folder, errors);
}

}  // namespace bv
