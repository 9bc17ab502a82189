// Version texts such as "6.0.2.0" or "6,0,2,0". Two of them are compared only as far as the shorter one goes.
#pragma once

#include <string>
#include <string_view>

namespace bv {

// Negative, 0 or positive. Parts compare as numbers when both are integers, else as 8-bit texts.
int CompareVersions(std::wstring_view a, std::wstring_view b);
int CompareVersionParts(std::wstring_view a, std::wstring_view b);

// Whether the first `count` parts are the same texts.
bool VersionsMatchParts(std::wstring_view a, std::wstring_view b, int count);

// The "FileVersion" text of a file, or of the running program for an empty path; empty when there is none.
// Throws EFOpenError for a file that exists and cannot be opened.
std::wstring GetFileVersionString(std::wstring_view path);

}  // namespace bv
