// The functions that the plug-in puts into the host's record. No exception leaves one: it goes to the application's
// exception event, and the host gets the ordinary result. Every pointer may be null.
#pragma once

#include "plugin/KivPluginImports.h"

namespace bv {

// Takes over the configured language. In UTF-8 mode it also translates `text` in place, whatever length that takes.
// Always true.
WordBool WINAPI RefreshLanguage(char* text) noexcept;

// Whether the host is new enough. A viewer that is not blocks the plug-in for good.
WordBool WINAPI CheckHostVersion(const wchar_t* version) noexcept;
WordBool WINAPI IsPluginBlocked() noexcept;

// Remembers an existing window under a name.
void WINAPI RegisterHostWindow(const wchar_t* name, HWND window) noexcept;

// Release what the plug-in has handed out (see HostServices.h).
void WINAPI FreePluginMem(void* block) noexcept;
void WINAPI FreePluginMemList(void** blocks) noexcept;
void WINAPI FreePluginText(wchar_t* text) noexcept;

void WINAPI LanguageChanged() noexcept;
void WINAPI MonitorChanged(int monitor_index) noexcept;

// JniStrings joined by "|", as far as they fit into `size` characters with a NUL.
void WINAPI GetJniStrings(wchar_t* buffer, int size) noexcept;

}  // namespace bv
