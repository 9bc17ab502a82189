// Zip archives made in memory, so that a test or a bench can shape one exactly: as many entries as it wants, names and
// contents of the lengths it wants, and every record at a place it can work out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bv::test {

struct ZipEntry {
  std::string Name;
  std::string Content;
};

// The sizes of the records, without the name that follows each.
inline constexpr std::size_t kZipLocalHeaderSize = 30;
inline constexpr std::size_t kZipDirectoryRecordSize = 46;
inline constexpr std::size_t kZipEndRecordSize = 22;

// An archive of stored entries in this order, each local header followed by its content, then the directory, then the
// end record and the comment. For at most 65,535 entries, which need none of the records for larger archives.
std::string StoredZipArchive(const std::vector<ZipEntry>& entries, std::string_view comment = {});

}  // namespace bv::test
