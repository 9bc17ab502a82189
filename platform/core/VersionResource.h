// The texts in the version resource of a program or library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bv {

class VersionResource {
 public:
  // A file without such a resource has no language and no texts.
  explicit VersionResource(std::wstring_view file_name);

  // The first language that the resource lists, with its code page, as eight hexadecimal digits.
  std::wstring Language() const;
  // Empty when there is no text of that name in that language.
  std::wstring Text(std::wstring_view language, std::wstring_view name) const;

 private:
  // The value at a path in the resource, as 16-bit units; empty when there is none.
  std::wstring_view Query(const std::wstring& path, bool is_text) const;

  std::vector<wchar_t> data_;
};

}  // namespace bv
