// Copies every file below a folder to the same place below another, on the user-interface thread. The application's
// messages are handled between files. Empty, hidden and system folders are not copied.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/core/StringList.h"
#include "platform/core/Win32.h"

namespace bv {

class TBVPercentProgress;

class TBVPathCopy : NonCopyable {
 public:
  // What OnCopyError is given with every message.
  static constexpr std::uint8_t kErrorKind = 2;
  static constexpr int kErrorValue = 1;

  virtual ~TBVPathCopy() = default;

  // Overwrites files that are there, hidden and system files too, which stay so; a read-only file fails. Goes on after
  // a file that fails. Returns false when a folder is not named, the source does not exist, the copy was cancelled,
  // or a file failed and there is no OnCopyError to tell.
  bool CopyTree(std::wstring_view source, std::wstring_view dest);

  // CopyTree with these exclusions and nothing else set.
  static bool CopyPath(std::wstring_view source, std::wstring_view dest,
                       std::initializer_list<std::wstring_view> exclusions);

  // Stands before the percentage in the title of the minimised application.
  std::wstring TitleText;
  // Shown while a copy runs.
  TBVPercentProgress* ProgressPanel = nullptr;
  std::function<void(std::wstring_view message, std::uint8_t kind, int value)> OnCopyError;
  // Stops the copy after the next file that does not fail. Never reset by it.
  bool Cancel = false;
  // Leaves a file alone that is at least as new as its source.
  bool OnlyNewer = false;
  // Files and whole folders, relative to the source and in the case of their names.
  TWideStringList Exclusions;

 private:
  class Progress;

  // Relative to `source`.
  static TWideStringList CollectFiles(std::wstring_view source);
  TWideStringList ApplyExclusions(const TWideStringList& files) const;
  // Returns whether there was a handler to tell.
  bool ReportCopyError(const std::exception& error) const;
};

// What CopyTree opens each destination with, CreateFileW unless a test has put another in its place while the result
// lives.
using TCreateFileW = HANDLE(WINAPI*)(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                     DWORD disposition, DWORD flags, HANDLE template_file);
ScopedValue<TCreateFileW> UseCreateFileForCopy(TCreateFileW create_file);

}  // namespace bv
