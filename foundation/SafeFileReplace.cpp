#include "foundation/SafeFileReplace.h"

#include <optional>
#include <vector>

#include "foundation/_4Files.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

using Writer = std::function<void(TStream&)>;

// All writers of a file draft under the same name. That keeps them apart, and the draft of one that was killed is
// taken over by the next.
constexpr std::wstring_view kDraftSuffix = L".~new";

// An open file, or why it is not.
struct Opened {
  UniqueHandle File;
  DWORD Error;
};

Opened Open(const std::wstring& name, DWORD access, DWORD share, DWORD disposition) {
  UniqueHandle file(CreateFileW(name.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  const DWORD error = file ? ERROR_SUCCESS : GetLastError();
  return {std::move(file), error};
}

void Fill(TFileStream& file, const Writer& write) {
  write(file);
  file.SetSize(file.Position());
  file.Flush();
}

Writer WriterOf(std::string_view bytes) {
  return [bytes](TStream& stream) { stream.Write(bytes); };
}

DWORD WriteInPlace(TFileStream& file, const Writer& write) {
  TMemoryStream finished;
  write(finished);
  const auto overwrite = [&file](std::string_view bytes) {
    file.SetPosition(0);
    Fill(file, WriterOf(bytes));
  };
  file.SetPosition(0);
  // The previous content needs no room that it did not have, so it goes back even on a full disk.
  ScopeExit restore([&overwrite, previous = file.ReadToEnd()] { overwrite(previous); });
  overwrite(finished.Bytes());
  restore.Dismiss();
  return ERROR_SUCCESS;
}

// Whether a draft that failed with `error` will never be possible, as opposed to a full disk or a network that is down.
bool RulesOutDraft(DWORD error) {
  // The last three are how Windows refuses a name that the suffix has made too long.
  return error == ERROR_ACCESS_DENIED || error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_INVALID_NAME ||
         error == ERROR_PATH_NOT_FOUND;
}

// A swap would part a file from the other names that lead to it.
bool IsLinked(const std::wstring& name, HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  return HasFileAttributes(name, FILE_ATTRIBUTE_REPARSE_POINT) ||
         (GetFileInformationByHandle(file, &info) && info.nNumberOfLinks > 1);
}

// Whoever could use the previous file can use the new one, and nobody else. File systems without rights just refuse.
void CopyRightsAndAttributes(const std::wstring& from, const std::wstring& to) {
  constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (const DWORD kept = GetFileAttributesW(from.c_str()) & kKeptAttributes) {
    SetFileAttributesW(to.c_str(), kept | FILE_ATTRIBUTE_ARCHIVE);
  }
  DWORD size = 0;
  GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  std::vector<BYTE> rights(size);
  if (GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, rights.data(), size, &size)) {
    SetFileSecurityW(to.c_str(), DACL_SECURITY_INFORMATION, rights.data());
  }
}

// `target` is the open file of that name; none when it is missing.
DWORD DraftAndSwap(const std::wstring& name, std::optional<TFileStream>& target, const Writer& write) {
  const bool replacing = target.has_value();
  // The draft stays open until it has been swapped in or deleted, so that no other writer gets at it.
  const std::wstring draft_name = Concat({name, kDraftSuffix});
  Opened draft = Open(draft_name, GENERIC_WRITE, FILE_SHARE_DELETE, OPEN_ALWAYS);
  if (!draft.File) {
    return target && RulesOutDraft(draft.Error) ? WriteInPlace(*target, write) : draft.Error;
  }
  TFileStream draft_file(std::move(draft.File));
  ScopeExit discard([&] { UniDeleteFile(draft_name); });
  if (replacing) CopyRightsAndAttributes(name, draft_name);
  Fill(draft_file, write);

  // Windows replaces no file that is open, so the swap also fails for anyone who gets in after this.
  target.reset();
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replacing ? MOVEFILE_REPLACE_EXISTING : 0);
  const DWORD error = MoveFileExW(draft_name.c_str(), name.c_str(), flags) ? ERROR_SUCCESS : GetLastError();
  // Some file systems swap in two steps. After the first, the draft is all there is.
  if (error == ERROR_SUCCESS || (replacing && !UniFileExists(name))) discard.Dismiss();
  return error;
}

// Returns why the file is not to be had, or ERROR_SUCCESS.
DWORD Replace(std::wstring_view file_name, const Writer& write, const ReplaceCheck& check) {
  const std::wstring name(file_name);
  if (HasFileAttributes(name, FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
  // Holding the file while the draft is written is what a writer in place would do: others wait for the new content.
  Opened opened = Open(name, GENERIC_READ | GENERIC_WRITE | DELETE, 0, OPEN_EXISTING);
  const bool may_swap = opened.Error != ERROR_ACCESS_DENIED;
  if (!may_swap) opened = Open(name, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
  if (!opened.File && opened.Error != ERROR_FILE_NOT_FOUND) return opened.Error;

  std::optional<TFileStream> target;
  if (opened.File) {
    target.emplace(std::move(opened.File));
    if (check && !check(target->ReadToEnd())) return ERROR_CANCELLED;
    if (!may_swap || IsLinked(name, target->Handle())) return WriteInPlace(*target, write);
  }
  return DraftAndSwap(name, target, write);
}

}  // namespace

bool TryReplaceFile(std::wstring_view file_name, std::string_view bytes, const ReplaceCheck& check) {
  const DWORD error = Replace(file_name, WriterOf(bytes), check);
  SetLastError(error);
  return error == ERROR_SUCCESS;
}

void ReplaceFileSafely(std::wstring_view file_name, std::string_view bytes) {
  ReplaceFileSafely(file_name, WriterOf(bytes));
}

void ReplaceFileSafely(std::wstring_view file_name, const Writer& write) {
  if (const DWORD error = Replace(file_name, write, {})) RaiseFileCreateError(file_name, error);
}

}  // namespace bv
