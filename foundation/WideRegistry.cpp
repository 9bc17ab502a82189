#include "foundation/WideRegistry.h"

#include "foundation/WideFormat.h"
#include "platform/core/Handle.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

void WriteValue(HKEY root, std::wstring_view key, std::wstring_view name, DWORD type, const void* data, DWORD size) {
  const UniqueKey handle = RegOpenWideKey(root, key, KEY_SET_VALUE);
  if (!handle || RegSetValueExW(handle.Get(), std::wstring(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                                size) != ERROR_SUCCESS) {
    RaiseRegOpenWriteError(key, name);
  }
}

}  // namespace

void RaiseRegOpenReadError(std::wstring_view key, std::wstring_view name) {
  throw ERegistryError(WideFormatStr(LR"(Unable to open key "%s\%s" for read)", {key, name}));
}

void RaiseRegOpenWriteError(std::wstring_view key, std::wstring_view name) {
  throw ERegistryError(WideFormatStr(LR"(Unable to open key "%s\%s" for write)", {key, name}));
}

std::wstring_view SkipLeadingBackslash(std::wstring_view key) {
  TakeChar(key, L'\\');
  return key;
}

REGSAM RegAccessWithView(REGSAM access, bool view64) { return view64 ? access | KEY_WOW64_64KEY : access; }

UniqueKey RegOpenWideKey(HKEY root, std::wstring_view key, REGSAM access) {
  HKEY handle = nullptr;
  const LONG error = RegOpenKeyExW(root, std::wstring(SkipLeadingBackslash(key)).c_str(), 0, access, &handle);
  return UniqueKey(error == ERROR_SUCCESS ? handle : nullptr);
}

std::wstring RegWideRead(HKEY root, std::wstring_view key, std::wstring_view name, bool view64) {
  const UniqueKey handle = RegOpenWideKey(root, key, RegAccessWithView(KEY_READ, view64));
  if (!handle) RaiseRegOpenReadError(key, name);

  const std::wstring value_name(name);
  std::wstring text;
  DWORD type = REG_NONE;
  DWORD size = 0;
  LONG error = ERROR_MORE_DATA;
  // The first round learns the size; the value may grow again before the next.
  while (error == ERROR_MORE_DATA) {
    text.resize(size / sizeof(wchar_t) + 1);
    size = text.size() * sizeof(wchar_t);
    error =
        RegQueryValueExW(handle.Get(), value_name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
  }
  if (error != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) RaiseRegOpenReadError(key, name);

  text.resize(size / sizeof(wchar_t));
  if (text.ends_with(L'\0')) text.pop_back();
  return text;
}

bool RegWideExists(HKEY root, std::wstring_view key, std::wstring_view name, bool view64) {
  const UniqueKey handle = RegOpenWideKey(root, key, RegAccessWithView(KEY_READ, view64));
  return handle && RegQueryValueExW(handle.Get(), std::wstring(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
                       ERROR_SUCCESS;
}

std::wstring RegWideReadDef(HKEY root, std::wstring_view key, std::wstring_view name, std::wstring_view default_value) {
  return RegWideExists(root, key, name, false) ? RegWideRead(root, key, name, false) : std::wstring(default_value);
}

void RegWideWrite(HKEY root, std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  // Windows looks at the unit behind the data, so that has to be there.
  const std::wstring data(value);
  WriteValue(root, key, name, REG_SZ, data.c_str(), data.size() * sizeof(wchar_t));
}

void RegWriteDword(HKEY root, std::wstring_view key, std::wstring_view name, DWORD value) {
  WriteValue(root, key, name, REG_DWORD, &value, sizeof value);
}

LONG RegWideSetDefault(HKEY root, std::wstring_view key, std::wstring_view value) {
  return RegSetValueW(root, std::wstring(SkipLeadingBackslash(key)).c_str(), REG_SZ, std::wstring(value).c_str(),
                      value.size() * sizeof(wchar_t));
}

void RegWideWriteCreate(HKEY root, std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  RegWideSetDefault(root, key, L"");
  RegWideWrite(root, key, name, value);
}

}  // namespace bv
