// Key paths as text.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Text.h"

namespace bv {

inline constexpr wchar_t kKeySeparator = L'\\';

// The path of a part of the composite value at `key`. The root cannot hold one: that path names no key.
inline std::wstring PartPath(std::wstring_view key, std::wstring_view part) {
  return Concat({key, key.ends_with(kKeySeparator) ? L"" : L"\\", part});
}

// The path of a sub-key, also of the root.
inline std::wstring SubKeyPath(std::wstring_view key, std::wstring_view name) {
  return key.empty() ? std::wstring(name) : PartPath(key, name);
}

}  // namespace bv
