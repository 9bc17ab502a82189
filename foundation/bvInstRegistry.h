// Registry keys opened with the rights to read and write and no more, and single text values read with a default.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Handle.h"

namespace bv {

// A key that starts with a backslash lies below the root key. Any other lies below the current key, if one is open.
class TBVInstRegistry {
 public:
  HKEY RootKey() const { return root_key_; }
  // Another root key closes the current key.
  void SetRootKey(HKEY root);

  // Null and empty while no key is open.
  HKEY CurrentKey() const { return current_key_.Get(); }
  const std::wstring& CurrentPath() const { return current_path_; }

  static bool IsRelativeKey(std::wstring_view key) { return !key.starts_with(L'\\'); }
  // Empty when the key cannot be opened.
  UniqueKey GetKeyForRead(std::wstring_view key) const;
  bool KeyExists(std::wstring_view key) const { return static_cast<bool>(GetKeyForRead(key)); }
  // Makes the key the current one. Returns false, and keeps the present one, when it is missing and not to be created
  // or the user may not write it.
  bool OpenKey(std::wstring_view key, bool can_create);

  // A text value of the current key. Throws ERegistryError when there is none of that name.
  std::wstring ReadString(std::wstring_view name) const;

 private:
  bool IsBelowCurrentKey(std::wstring_view key) const { return current_key_ && IsRelativeKey(key); }
  HKEY BaseKey(std::wstring_view key) const { return IsBelowCurrentKey(key) ? CurrentKey() : root_key_; }
  UniqueKey Open(std::wstring_view key, REGSAM access) const;
  UniqueKey CreateKey(std::wstring_view key) const;

  HKEY root_key_ = HKEY_CURRENT_USER;
  UniqueKey current_key_;
  std::wstring current_path_;
};

// Any other number leaves a root key as it is.
enum class RootKeyIndex { ClassesRoot, CurrentConfig, CurrentUser, DynData, LocalMachine, Users };

void SetRootKeyByIndex(TBVInstRegistry& registry, RootKeyIndex index);

// The default when the value is missing or no text, and also when the user may not write its key.
std::wstring ReadRegistryString(RootKeyIndex root, std::wstring_view key, std::wstring_view value_name,
                                std::wstring_view default_value);

}  // namespace bv
