#include "platform/core/VersionResource.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {

VersionResource::VersionResource(std::wstring_view file_name) {
  const std::wstring name(file_name);
  const DWORD size = GetFileVersionInfoSizeW(name.c_str(), nullptr);
  data_.resize((size + 1) / sizeof(wchar_t));
  if (size != 0 && !GetFileVersionInfoW(name.c_str(), 0, size, data_.data())) data_.clear();
}

std::wstring VersionResource::Language() const {
  const auto languages = Query(L"\\VarFileInfo\\Translation", false);
  return languages.size() < 2 ? std::wstring() : IntToHex(languages[0], 4) + IntToHex(languages[1], 4);
}

std::wstring VersionResource::Text(std::wstring_view language, std::wstring_view name) const {
  const auto value = Query(Concat({L"\\StringFileInfo\\", language, L"\\", name}), true);
  return std::wstring(TextWithin(value.data(), value.size()));
}

std::wstring_view VersionResource::Query(const std::wstring& path, bool is_text) const {
  void* value = nullptr;
  UINT length = 0;
  if (data_.empty() || !VerQueryValueW(data_.data(), path.c_str(), &value, &length)) return {};
  // The length is the file's own claim, in characters for a text and in bytes otherwise.
  const std::wstring_view all(data_.data(), data_.size());
  const auto start = static_cast<std::size_t>(static_cast<const wchar_t*>(value) - all.data());
  return start < all.size() ? all.substr(start, is_text ? length : length / sizeof(wchar_t)) : std::wstring_view();
}

}  // namespace bv
