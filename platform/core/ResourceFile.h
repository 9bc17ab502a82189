// Reads resources from the file of a Windows library without loading it. Unlike Windows' loader, it trusts no place or
// size that the file states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Win32.h"

namespace bv {

// Every operation throws EStreamError when the file is damaged or cannot be read.
class ResourceFile {
 public:
  // Types of resources.
  static constexpr std::wstring_view kBitmap = L"#2";
  static constexpr std::wstring_view kRawData = L"#10";

  explicit ResourceFile(std::wstring_view file_name);

  // The resource in its first language, valid as long as this object; empty when there is none. Names ignore case, and
  // "#2" is the number 2.
  std::string_view Read(std::wstring_view type, std::wstring_view name) const;

 private:
  using Entry = IMAGE_RESOURCE_DIRECTORY_ENTRY;

  std::string_view ReadBytes(std::uint64_t position, std::uint64_t count) const;
  template <class T>
  std::vector<T> ReadRecords(std::uint64_t position, std::size_t count) const;
  template <class T>
  T ReadRecord(std::uint64_t position) const;

  // Where in the file an address of the loaded library lies.
  std::uint64_t PositionOf(DWORD address) const;
  std::vector<Entry> EntriesOf(DWORD directory) const;
  bool HasName(const Entry& entry, std::wstring_view name) const;
  std::optional<DWORD> FindDirectory(DWORD parent, std::wstring_view name) const;

  const std::string file_;
  std::vector<IMAGE_SECTION_HEADER> sections_;
  std::uint64_t root_ = 0;  // directories and names are placed relative to it
};

}  // namespace bv
