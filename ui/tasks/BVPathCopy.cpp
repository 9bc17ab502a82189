#include "ui/tasks/BVPathCopy.h"

#include <algorithm>
#include <limits>

#include "foundation/BVException.h"
#include "foundation/_4FileSearch.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4StringLists.h"
#include "foundation/_4string.h"
#include "platform/core/Stream.h"
#include "platform/windowing/Application.h"
#include "ui/forms/BVProgress.h"
#include "ui/forms/_4forms.h"

namespace bv {
namespace {

constinit TCreateFileW create_file_seam = nullptr;

// Windows replaces a hidden or system file only when it is created again with those attributes; any other file gets
// the plain ones. A read-only file cannot be replaced either way.
DWORD AttributesToReplace(const std::wstring& file) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  const DWORD existing = GetFileAttributesW(file.c_str());
  const DWORD kept = existing == INVALID_FILE_ATTRIBUTES ? 0 : existing & kKept;
  return kept ? kept : FILE_ATTRIBUTE_NORMAL;
}

// A new or emptied file, for reading and writing and shared with nobody. Throws EFCreateError.
std::unique_ptr<TFileStream> CreateDestination(const std::wstring& file) {
  const TCreateFileW create_file = create_file_seam ? create_file_seam : CreateFileW;
  UniqueHandle handle(create_file(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  AttributesToReplace(file), nullptr));
  if (!handle) RaiseFileCreateError(file, GetLastError());
  return std::make_unique<TFileStream>(std::move(handle));
}

// Copies content and date, but no attributes: a hidden or read-only copy could not be overwritten the next time.
// Throws EStreamError.
void CopyFileWithDate(const std::wstring& from, const std::wstring& to) {
  constexpr std::size_t kChunkSize = 256 * 1024;
  TFileStream source(from, FileMode::ReadShared);
  UniForceDirectories(UniExtractFilePath(to));
  // With the source open, this fails and changes nothing when the two are one file, under whatever names.
  auto dest = CreateDestination(to);
  // A partial copy would pass for a newer file.
  ScopeExit discard([&] {
    dest.reset();
    UniDeleteFile(to);
  });
  std::string chunk(kChunkSize, '\0');
  while (const std::size_t count = source.Read(chunk.data(), chunk.size())) dest->Write({chunk.data(), count});
  if (FILETIME written; GetFileTime(source.Handle(), nullptr, nullptr, &written)) {
    SetFileTime(dest->Handle(), nullptr, nullptr, &written);
  }
  discard.Dismiss();
}

}  // namespace

// Shows the share of bytes done in the panel and the application's title.
class TBVPathCopy::Progress {
 public:
  explicit Progress(const TBVPathCopy& copy) : title_text_(copy.TitleText), panel_(copy.ProgressPanel) {}

  void Show() {
    if (!panel_) return;
    panel_->SetProgressValue(0);
    panel_->SetVisible(true);
  }

  void InitProgress(std::int64_t total) {
    constexpr int kLargestScale = std::numeric_limits<int>::max();
    divisor_ = total > kLargestScale ? total / kLargestScale + 1 : 1;
    scale_ = static_cast<int>(total / divisor_);
    if (!panel_) return;
    panel_->SetProgressScale(scale_);
    panel_->SetProgressValue(0);
  }

  void Advance(std::int64_t bytes) {
    counted_ += bytes;
    // Files may have grown or vanished since the total was taken.
    const auto value = static_cast<int>(std::clamp<std::int64_t>(counted_ / divisor_, 0, std::max(scale_, 0)));
    if (panel_) {
      panel_->SetProgressValue(value);
      panel_->Repaint();
    }
    SetTitleIfMinimized(Concat({title_text_, L" ", PercentText(value, scale_)}));
  }

  void Hide() {
    SetApplicationTitle(saved_title_);
    if (panel_) panel_->SetVisible(false);
  }

 private:
  const std::wstring& title_text_;
  // The messages handled during a copy may free the panel.
  Watch<TBVPercentProgress> panel_;
  std::wstring saved_title_ = GetApplicationTitle();
  std::int64_t counted_ = 0;
  std::int64_t divisor_ = 1;
  int scale_ = 0;
};

bool TBVPathCopy::CopyTree(std::wstring_view source, std::wstring_view dest) {
  if (source.empty() || dest.empty()) return false;
  const std::wstring from = ExcludeTrailingSlashes(source) + L'\\', to = ExcludeTrailingSlashes(dest) + L'\\';
  Progress progress(*this);
  const ScopeExit hide([&] { progress.Hide(); });
  progress.Show();
  if (!UniDirectoryExists(from)) return false;

  const TWideStringList files = ApplyExclusions(CollectFiles(from));
  std::int64_t total = 0;
  for (const std::wstring& file : files) total += UniFileSize(from + file);
  progress.InitProgress(total);

  bool result = true;
  for (const std::wstring& file : files) {
    try {
      progress.Advance(UniFileSize(from + file));
      if (!OnlyNewer || !UniFileExists(to + file) || IsSourceNewer(to + file, from + file)) {
        CopyFileWithDate(from + file, to + file);
      }
      Application().ProcessMessages();
      if (Cancel) return false;
    } catch (const Exception& error) {
      if (!ReportCopyError(error)) result = false;
    }
  }
  return result;
}

bool TBVPathCopy::CopyPath(std::wstring_view source, std::wstring_view dest,
                           std::initializer_list<std::wstring_view> exclusions) {
  TBVPathCopy copy;
  ArrayToWideList(copy.Exclusions, exclusions);
  return copy.CopyTree(source, dest);
}

TWideStringList TBVPathCopy::CollectFiles(std::wstring_view source) {
  TWideStringList files;
  FindFilesByMode(files, source, L"*.*", FileSearchMode::RecursiveRelative);
  return files;
}

TWideStringList TBVPathCopy::ApplyExclusions(const TWideStringList& files) const {
  TWideStringList kept;
  for (const std::wstring& file : files) {
    const auto covers = [&](const std::wstring& exclusion) {
      return file == exclusion || file.starts_with(exclusion + L'\\');
    };
    if (std::ranges::none_of(Exclusions, covers)) kept.Add(file);
  }
  return kept;
}

bool TBVPathCopy::ReportCopyError(const std::exception& error) const {
  if (!OnCopyError) return false;
  Fire(OnCopyError, GetExceptionWideMessage(error), kErrorKind, kErrorValue);
  return true;
}

ScopedValue<TCreateFileW> UseCreateFileForCopy(TCreateFileW create_file) { return {create_file_seam, create_file}; }

}  // namespace bv
