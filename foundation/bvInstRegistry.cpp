#include "foundation/bvInstRegistry.h"

#include "foundation/WideRegistry.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"

namespace bv {

void TBVInstRegistry::SetRootKey(HKEY root) {
  if (!AssignIfChanged(root_key_, root)) return;
  current_key_.Reset();
  current_path_.clear();
}

UniqueKey TBVInstRegistry::GetKeyForRead(std::wstring_view key) const { return Open(key, KEY_READ); }

bool TBVInstRegistry::OpenKey(std::wstring_view key, bool can_create) {
  const std::wstring_view path = SkipLeadingBackslash(key);
  UniqueKey opened = can_create && !path.empty() && !KeyExists(key) ? CreateKey(key) : Open(key, KEY_READ | KEY_WRITE);
  if (!opened) return false;
  current_path_ = IsBelowCurrentKey(key) ? Concat({current_path_, L"\\", path}) : std::wstring(path);
  current_key_ = std::move(opened);
  return true;
}

std::wstring TBVInstRegistry::ReadString(std::wstring_view name) const {
  return RegWideRead(CurrentKey(), L"", name, false);
}

UniqueKey TBVInstRegistry::Open(std::wstring_view key, REGSAM access) const {
  return RegOpenWideKey(BaseKey(key), key, access);
}

UniqueKey TBVInstRegistry::CreateKey(std::wstring_view key) const {
  HKEY created = nullptr;
  const LONG error = RegCreateKeyExW(BaseKey(key), std::wstring(SkipLeadingBackslash(key)).c_str(), 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created, nullptr);
  return UniqueKey(error == ERROR_SUCCESS ? created : nullptr);
}

void SetRootKeyByIndex(TBVInstRegistry& registry, RootKeyIndex index) {
  const HKEY roots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG, HKEY_CURRENT_USER,
                        HKEY_DYN_DATA,     HKEY_LOCAL_MACHINE,  HKEY_USERS};
  if (const auto i = static_cast<std::size_t>(index); i < std::size(roots)) registry.SetRootKey(roots[i]);
}

std::wstring ReadRegistryString(RootKeyIndex root, std::wstring_view key, std::wstring_view value_name,
                                std::wstring_view default_value) {
  TBVInstRegistry registry;
  SetRootKeyByIndex(registry, root);
  std::wstring result(default_value);
  if (registry.OpenKey(key, false)) IgnoreErrors([&] { result = registry.ReadString(value_name); });
  return result;
}

}  // namespace bv
