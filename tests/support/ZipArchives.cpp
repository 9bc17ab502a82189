#include "tests/support/ZipArchives.h"

#include <cstdint>

namespace bv::test {
namespace {

// The CRC-32 of ISO 3309, bit by bit: the archives are small.
std::uint32_t Crc32(std::string_view bytes) {
  constexpr std::uint32_t kPolynomial = 0xEDB88320;
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ kPolynomial : crc >> 1;
  }
  return ~crc;
}

void Put(std::string& to, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) to += static_cast<char>(value >> 8 * i & 0xFF);
}

// What the local header and the directory record share: version needed, flags, method, time, date, CRC, both sizes
// and the name's length.
std::string CommonFields(const ZipEntry& entry) {
  constexpr std::uint32_t kVersionNeeded = 10, kStored = 0, kJanuary2020 = (2020 - 1980) << 9 | 1 << 5 | 1;
  std::string fields;
  Put(fields, kVersionNeeded, 2);
  Put(fields, 0, 2);
  Put(fields, kStored, 2);
  Put(fields, 0, 2);
  Put(fields, kJanuary2020, 2);
  Put(fields, Crc32(entry.Content), 4);
  Put(fields, static_cast<std::uint32_t>(entry.Content.size()), 4);
  Put(fields, static_cast<std::uint32_t>(entry.Content.size()), 4);
  Put(fields, static_cast<std::uint32_t>(entry.Name.size()), 2);
  return fields;
}

}  // namespace

std::string StoredZipArchive(const std::vector<ZipEntry>& entries, std::string_view comment) {
  constexpr std::uint32_t kMadeByVersion = 20;
  std::string archive, directory;
  for (const ZipEntry& entry : entries) {
    const auto offset = static_cast<std::uint32_t>(archive.size());
    archive += "PK\x03\x04" + CommonFields(entry);
    Put(archive, 0, 2);  // no extra field
    archive += entry.Name + entry.Content;

    directory += "PK\x01\x02";
    Put(directory, kMadeByVersion, 2);
    directory += CommonFields(entry);
    directory.append(2 + 2 + 2 + 2 + 4, '\0');  // extra field, comment, disk, internal and external attributes
    Put(directory, offset, 4);
    directory += entry.Name;
  }
  const auto directory_offset = static_cast<std::uint32_t>(archive.size());
  archive += directory + "PK\x05\x06";
  Put(archive, 0, 4);  // both disk numbers
  Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
  Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
  Put(archive, static_cast<std::uint32_t>(directory.size()), 4);
  Put(archive, directory_offset, 4);
  Put(archive, static_cast<std::uint32_t>(comment.size()), 2);
  archive += comment;
  return archive;
}

}  // namespace bv::test
