// Registry values as wide text. `root` is a predefined key, `key` a path below it that may begin with a backslash, and
// an empty `name` means the key's default value. No key stays open.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/Handle.h"
#include "platform/core/Win32.h"

namespace bv {

struct ERegistryError : Exception {
  using Exception::Exception;
};

[[noreturn]] void RaiseRegOpenReadError(std::wstring_view key, std::wstring_view name);
[[noreturn]] void RaiseRegOpenWriteError(std::wstring_view key, std::wstring_view name);

std::wstring_view SkipLeadingBackslash(std::wstring_view key);
REGSAM RegAccessWithView(REGSAM access, bool view64);

// The key with those rights; empty when it cannot be opened.
UniqueKey RegOpenWideKey(HKEY root, std::wstring_view key, REGSAM access);

// A text value, not expanded. Throws ERegistryError when the key or the value is missing or the value is no text.
std::wstring RegWideRead(HKEY root, std::wstring_view key, std::wstring_view name, bool view64);

// Whether there is such a value, of any type.
bool RegWideExists(HKEY root, std::wstring_view key, std::wstring_view name, bool view64);

// As RegWideRead, but a missing key or value gives `default_value`.
std::wstring RegWideReadDef(HKEY root, std::wstring_view key, std::wstring_view name, std::wstring_view default_value);

// Writes a text without a terminating NUL. Throws ERegistryError when the key is missing or the write is refused.
void RegWideWrite(HKEY root, std::wstring_view key, std::wstring_view name, std::wstring_view value);

// The same for a REG_DWORD.
void RegWriteDword(HKEY root, std::wstring_view key, std::wstring_view name, DWORD value);

// Creates the key when it is missing and sets its default value. Returns Windows' error code.
LONG RegWideSetDefault(HKEY root, std::wstring_view key, std::wstring_view value);

// As RegWideWrite, after creating the key and emptying its default value.
void RegWideWriteCreate(HKEY root, std::wstring_view key, std::wstring_view name, std::wstring_view value);

}  // namespace bv
