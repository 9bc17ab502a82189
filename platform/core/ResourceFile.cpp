#include "platform/core/ResourceFile.h"

#include <cstring>

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

[[noreturn]] void RaiseDamaged() { throw EStreamError(L"Invalid resource library"); }

}  // namespace

ResourceFile::ResourceFile(std::wstring_view file_name) : file_(TFileStream(file_name, FileMode::Read).ReadToEnd()) {
  const auto dos_header = ReadRecord<IMAGE_DOS_HEADER>(0);
  const std::uint64_t start = static_cast<DWORD>(dos_header.e_lfanew);
  const auto headers = ReadRecord<IMAGE_NT_HEADERS32>(start);
  if (dos_header.e_magic != IMAGE_DOS_SIGNATURE || headers.Signature != IMAGE_NT_SIGNATURE) RaiseDamaged();

  const std::uint64_t optional_header = start + offsetof(IMAGE_NT_HEADERS32, OptionalHeader);
  sections_ = ReadRecords<IMAGE_SECTION_HEADER>(optional_header + headers.FileHeader.SizeOfOptionalHeader,
                                                headers.FileHeader.NumberOfSections);
  const IMAGE_DATA_DIRECTORY resources =
      headers.OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC
          ? ReadRecord<IMAGE_OPTIONAL_HEADER64>(optional_header).DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE]
          : headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  root_ = PositionOf(resources.VirtualAddress);
}

std::string_view ResourceFile::Read(std::wstring_view type, std::wstring_view name) const {
  const std::optional<DWORD> names = FindDirectory(0, type);
  const std::optional<DWORD> languages = names ? FindDirectory(*names, name) : std::nullopt;
  if (!languages) return {};
  const std::vector<Entry> entries = EntriesOf(*languages);
  if (entries.empty()) return {};
  const auto data = ReadRecord<IMAGE_RESOURCE_DATA_ENTRY>(root_ + entries.front().OffsetToData);
  return ReadBytes(PositionOf(data.OffsetToData), data.Size);
}

std::string_view ResourceFile::ReadBytes(std::uint64_t position, std::uint64_t count) const {
  if (position + count > file_.size()) RaiseDamaged();
  return std::string_view(file_).substr(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
}

template <class T>
std::vector<T> ResourceFile::ReadRecords(std::uint64_t position, std::size_t count) const {
  const std::string_view bytes = ReadBytes(position, std::uint64_t{count} * sizeof(T));
  std::vector<T> records(count);
  if (count > 0) std::memcpy(records.data(), bytes.data(), bytes.size());
  return records;
}

template <class T>
T ResourceFile::ReadRecord(std::uint64_t position) const {
  return ReadRecords<T>(position, 1).front();
}

std::uint64_t ResourceFile::PositionOf(DWORD address) const {
  for (const IMAGE_SECTION_HEADER& section : sections_) {
    if (address >= section.VirtualAddress && address - section.VirtualAddress < section.SizeOfRawData) {
      return std::uint64_t{section.PointerToRawData} + (address - section.VirtualAddress);
    }
  }
  RaiseDamaged();
}

std::vector<ResourceFile::Entry> ResourceFile::EntriesOf(DWORD directory) const {
  const auto header = ReadRecord<IMAGE_RESOURCE_DIRECTORY>(root_ + directory);
  return ReadRecords<Entry>(root_ + directory + sizeof header, header.NumberOfNamedEntries + header.NumberOfIdEntries);
}

bool ResourceFile::HasName(const Entry& entry, std::wstring_view name) const {
  if (!entry.NameIsString) return name == L"#" + IntToStr(entry.Id);
  // A name that lies outside the file is nobody's, so that it does not hide the entries after it.
  const std::uint64_t letters = root_ + entry.NameOffset + sizeof(WORD);
  if (letters + std::uint64_t{name.size()} * sizeof(wchar_t) > file_.size()) return false;
  if (ReadRecord<WORD>(root_ + entry.NameOffset) != name.size()) return false;
  const std::vector<wchar_t> stored = ReadRecords<wchar_t>(letters, name.size());
  return SameText(std::wstring_view(stored.data(), stored.size()), name);
}

std::optional<DWORD> ResourceFile::FindDirectory(DWORD parent, std::wstring_view name) const {
  for (const Entry& entry : EntriesOf(parent)) {
    if (entry.DataIsDirectory && HasName(entry, name)) return DWORD{entry.OffsetToDirectory};
  }
  return std::nullopt;
}

}  // namespace bv
