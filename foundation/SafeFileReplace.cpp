#include "foundation/SafeFileReplace.h"

#include <vector>

#include "foundation/_4Files.h"
#include "platform/core/Exception.h"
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
  if (!FlushFileBuffers(file.Handle())) throw EStreamError(SysErrorMessage(GetLastError()));
}

DWORD WriteInPlace(UniqueHandle target, const Writer& write) {
  TFileStream file(std::move(target));
  Fill(file, write);
  return ERROR_SUCCESS;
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

// Returns why the file is not to be had, or ERROR_SUCCESS.
DWORD Replace(std::wstring_view file_name, const Writer& write) {
  const std::wstring name(file_name);
  if (HasFileAttributes(name, FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
  // Holding the file while the draft is written is what a writer in place would do: others wait for the new content.
  Opened target = Open(name, GENERIC_WRITE | DELETE, 0, OPEN_EXISTING);
  if (target.Error == ERROR_ACCESS_DENIED) {
    // It cannot be swapped out, but perhaps written.
    target = Open(name, GENERIC_WRITE, 0, OPEN_EXISTING);
    return target.File ? WriteInPlace(std::move(target.File), write) : target.Error;
  }
  if (!target.File && target.Error != ERROR_FILE_NOT_FOUND) return target.Error;
  if (target.File && IsLinked(name, target.File.Get())) return WriteInPlace(std::move(target.File), write);

  // The draft stays open until it has been swapped in or deleted, so that no other writer gets at it.
  const std::wstring draft_name = Concat({name, kDraftSuffix});
  Opened draft = Open(draft_name, GENERIC_WRITE, FILE_SHARE_DELETE, OPEN_ALWAYS);
  if (!draft.File) {
    // On a full disk, writing in place would lose the previous content too.
    const bool may_pass = draft.Error == ERROR_SHARING_VIOLATION || draft.Error == ERROR_DISK_FULL;
    return target.File && !may_pass ? WriteInPlace(std::move(target.File), write) : draft.Error;
  }
  TFileStream draft_file(std::move(draft.File));
  ScopeExit discard([&] { UniDeleteFile(draft_name); });
  if (target.File) CopyRightsAndAttributes(name, draft_name);
  Fill(draft_file, write);

  // Windows replaces no file that is open, so the swap also fails for anyone who gets in after this.
  target.File.Reset();
  if (!MoveFileExW(draft_name.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return GetLastError();
  }
  discard.Dismiss();
  return ERROR_SUCCESS;
}

Writer WriterOf(std::string_view bytes) {
  return [bytes](TStream& stream) { stream.Write(bytes); };
}

}  // namespace

bool TryReplaceFile(std::wstring_view file_name, std::string_view bytes) {
  const DWORD error = Replace(file_name, WriterOf(bytes));
  SetLastError(error);
  return error == ERROR_SUCCESS;
}

void ReplaceFileSafely(std::wstring_view file_name, std::string_view bytes) {
  ReplaceFileSafely(file_name, WriterOf(bytes));
}

void ReplaceFileSafely(std::wstring_view file_name, const Writer& write) {
  if (const DWORD error = Replace(file_name, write)) RaiseFileCreateError(file_name, error);
}

}  // namespace bv
