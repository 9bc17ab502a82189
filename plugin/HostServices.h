// What the plug-in's own modules can ask of the host. What the host raises arrives as a BVException.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/StringList.h"
#include "plugin/KivPluginImports.h"
#include "plugin/ServeHost.h"

namespace bv {

// The host keeps string lists under keys. With a host that does not, reading gives false and leaves `list` alone, and
// writing does nothing. Otherwise `list` gets what the host has answered, also with the result false.
bool ReadHostStringList(std::wstring_view key, TWideStringList& list);
void WriteHostStringList(std::wstring_view key, const TWideStringList& list);

// The first item of a list; empty when there is none.
std::wstring ReadHostFirstString(std::wstring_view key);
// Writes a list of one item.
void WriteHostString(std::wstring_view key, std::wstring_view value);

// Adds an entry to the host's menu. The host calls `click` directly, so pass MenuClick<YourProcedure>.
void AddHostMenuItem(std::wstring_view path, std::wstring_view caption, std::wstring_view hint, TMenuClick click);

template <void (*Procedure)()>
void WINAPI MenuClick() noexcept {
  ServeHost(Procedure);
}

// A block for the host comes from std::malloc, and a text from WideBufAlloc or WideBufNew. The host gives each back
// through the record.
void FreeHostBlock(void* block);
void FreeHostBlockIfAssigned(void* block);
// Frees the blocks up to the first null, and then the array.
void FreeHostBlockArray(void** blocks);

}  // namespace bv
