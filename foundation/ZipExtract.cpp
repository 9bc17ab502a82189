#include "foundation/ZipExtract.h"

#include "platform/core/Handle.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/BufferedZipFile.h"
#include "foundation/SafeFileReplace.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4StringLists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr uLong kEncryptedFlag = 1 << 0;
constexpr uLong kUtf8NameFlag = 1 << 11;
// The only two ways of packing that the zip library undoes. Of any other it hands over the packed bytes.
constexpr uLong kStored = 0;
constexpr uLong kDeflated = Z_DEFLATED;

// The record that ends every archive: its signature, two disk numbers, two entry counts, the size and the place of the
// directory, and the length of the comment that follows it.
constexpr std::string_view kEndSignature = "PK\x05\x06";
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kCommentLengthAt = 20;
constexpr std::size_t kMaxCommentLength = 0xFFFF;

// Whether the file is an archive without entries. The zip library takes one for no archive at all, because the record
// that ends it is then its first byte.
bool IsEmptyArchive(std::wstring_view file_name) {
  const std::int64_t size = UniFileSize(file_name);
  if (size < std::int64_t{kEndRecordSize} || size > std::int64_t{kEndRecordSize + kMaxCommentLength}) return false;
  UniqueHandle handle = TryOpenFile(file_name, FileMode::Read);
  if (!handle) return false;
  const std::string bytes = TFileStream(std::move(handle)).ReadToEnd();
  if (bytes.size() < kEndRecordSize) return false;
  const auto number_at = [&bytes](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  const bool nothing_but_zeros = std::all_of(bytes.begin() + kEndSignature.size(), bytes.begin() + kCommentLengthAt,
                                             [](char byte) { return byte == '\0'; });
  return bytes.starts_with(kEndSignature) && nothing_but_zeros &&
         static_cast<std::size_t>(number_at(kCommentLengthAt)) == bytes.size() - kEndRecordSize;
}

std::wstring WithBackslashes(std::wstring path) {
  std::ranges::replace(path, L'/', L'\\');
  return path;
}

// An archive with one current entry. Every operation throws EZipError for what it finds damaged.
class ZipArchive {
 public:
  explicit ZipArchive(std::wstring_view file_name) : file_name_(file_name) {
    zlib_filefunc64_def files = BufferedWideFileFunctions();
    zip_.Reset(unzOpen2_64(file_name_.c_str(), &files));
    if (!zip_ && !IsEmptyArchive(file_name_)) Fail(L"Die Datei fehlt oder ist kein ZIP-Archiv");
  }

  // Makes the entry of that name the current one; false when there is none.
  bool Locate(std::wstring_view name) {
    if (!zip_) return false;  // an archive without entries
    unz_global_info64 archive;
    Check(unzGetGlobalInfo64(zip_.Get(), &archive));
    for (ZPOS64_T i = 0; i < archive.number_entry; ++i) {
      Check(i == 0 ? unzGoToFirstFile(zip_.Get()) : unzGoToNextFile(zip_.Get()));
      ReadEntryInfo();
      if (SameText(entry_name_, name)) return true;
    }
    return false;
  }

  // With backslashes.
  const std::wstring& EntryName() const { return entry_name_; }

  // Hands over the entry's content piece by piece. Only when this returns has it proved whole.
  void ReadEntry(const std::function<void(std::string_view)>& take) {
    constexpr std::size_t kChunkSize = 64 * 1024;
    if (entry_.flag & kEncryptedFlag) Fail(entry_name_ + L" ist verschlüsselt");
    if (entry_.compression_method != kStored && entry_.compression_method != kDeflated) {
      Fail(Concat({entry_name_, L" ist mit der Methode ", IntToStr(static_cast<int>(entry_.compression_method)),
                   L" gepackt, die nicht unterstützt wird"}));
    }
    Check(unzOpenCurrentFile(zip_.Get()));
    std::string chunk(kChunkSize, '\0');
    ZPOS64_T size = 0;
    while (const int count = Check(unzReadCurrentFile(zip_.Get(), chunk.data(), chunk.size()))) {
      take(std::string_view(chunk).substr(0, count));
      size += count;
    }
    // The library compares the CRC of an entry that it unpacks, which these two methods are, once it has seen as many
    // bytes as the entry claims.
    if (unzCloseCurrentFile(zip_.Get()) != UNZ_OK || size != entry_.uncompressed_size) FailAsDamaged();
  }

  [[noreturn]] void Fail(std::wstring_view reason) const {
    throw EZipError(Concat({L"ZIP-Archiv \"", file_name_, L"\": ", reason}));
  }

 private:
  [[noreturn]] void FailAsDamaged() const { Fail(L"Die Daten sind beschädigt"); }

  int Check(int result) const {
    if (result < 0) FailAsDamaged();
    return result;
  }

  void ReadEntryInfo() {
    Check(unzGetCurrentFileInfo64(zip_.Get(), &entry_, nullptr, 0, nullptr, 0, nullptr, 0));
    std::string stored(entry_.size_filename, '\0');
    Check(unzGetCurrentFileInfo64(zip_.Get(), nullptr, stored.data(), stored.size(), nullptr, 0, nullptr, 0));
    const UINT code_page = entry_.flag & kUtf8NameFlag ? CP_UTF8 : CP_OEMCP;
    std::wstring name(stored.size(), L'\0');
    name.resize(MultiByteToWideChar(code_page, 0, stored.data(), std::ssize(stored), name.data(), std::ssize(name)));
    entry_name_ = WithBackslashes(std::move(name));
  }

  std::wstring file_name_;
  Unique<unzFile, unzClose> zip_;
  unz_file_info64 entry_{};
  std::wstring entry_name_;
};

// Whether Windows takes the name for a device, such as "NUL" or "com1.txt", in whatever folder.
bool IsDeviceName(const std::wstring& name) {
  wchar_t full[MAX_PATH] = {};
  GetFullPathNameW((L"C:\\" + name).c_str(), MAX_PATH, full, nullptr);
  return TextWithin(full, MAX_PATH).starts_with(L"\\\\.\\");
}

bool StaysInsideFolder(std::wstring_view relative_path) {
  if (relative_path.starts_with(L'\\') || relative_path.find(L':') != relative_path.npos) return false;
  TWideStringList parts;
  SplitText(parts, relative_path, L"\\");
  return std::ranges::none_of(parts, [](const std::wstring& part) {
    // Windows drops dots and blanks at the end of a name.
    return (part.starts_with(L"..") && part.find_first_not_of(L". ") == part.npos) || IsDeviceName(part);
  });
}

}  // namespace

bool ExtractFileFromZip(std::wstring_view zip_name, std::wstring_view dest_folder, std::wstring_view file_name) {
  ZipArchive archive(zip_name);
  if (!archive.Locate(WithBackslashes(std::wstring(file_name)))) return false;
  const std::wstring& name = archive.EntryName();
  if (!StaysInsideFolder(name)) archive.Fail(name + L" liegt außerhalb des Zielverzeichnisses");
  if (name.empty() || name.ends_with(L'\\')) return false;

  // A dry run, so that a damaged entry does not even leave its folders.
  archive.ReadEntry([](std::string_view) {});

  const std::wstring target = AddTrailingBackslash(dest_folder) + name;
  if (const std::wstring folder = UniExtractFilePath(target); !folder.empty()) UniForceDirectories(folder);
  ReplaceFileSafely(target,
                    [&](TStream& file) { archive.ReadEntry([&](std::string_view bytes) { file.Write(bytes); }); });
  return true;
}

}  // namespace bv
