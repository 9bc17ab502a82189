// Restyles the library's own windows from two optional files in the host program's folder: the visual style
// BVTheme.msstyles and the colour map BVTheme.ini. The host's windows and colours never change.
//
// A file name without a backslash, or with one at its start, lies in the host program's folder.
#pragma once

#include <string_view>

#include "platform/core/Win32.h"

namespace bv {

// Fills the cache of colours with those of the system.
void CacheSystemColors();

// Applies the style, unless it is missing or damaged, and then BVTheme.ini if that is there. Does nothing while a style
// is loaded.
void LoadThemeFile(std::wstring_view file_name);
void UnloadThemeFile();

// Reads the section "Colormap" into the cache. False when the file is missing or cannot be read; it is never written.
bool LoadColorMap(std::wstring_view file_name);

// Redirects this module's calls of GetSysColor and FillRect to the two functions below.
void InstallColorHooks();

// Answers from the cache, and asks the system for an index outside it.
DWORD WINAPI HookedGetSysColor(int index);
// FillRect that also takes a brush whose colour is a reference to a system colour (see TColor).
int WINAPI HookedFillRect(HDC dc, const RECT* rect, HBRUSH brush);

// Started after the import hooks.
void StartTheming();
void EndTheming();

}  // namespace bv
