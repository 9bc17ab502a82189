// Paths and file names as text. Nothing here touches the file system.
#pragma once

#include <string>
#include <string_view>

namespace bv {

// The part up to and including, and the part after, the last backslash or colon.
std::wstring UniExtractFilePath(std::wstring_view path);
std::wstring UniExtractFileName(std::wstring_view path);
// The extension of the file name with its dot; empty when it has none.
std::wstring UniExtractFileExt(std::wstring_view path);
// The part up to and including the last of `delimiters` or ":"; empty when there is none.
std::wstring ExtractPathByDelimiters(std::wstring_view path, std::wstring_view delimiters);
// "C:" or "\\server\share"; empty for a path with neither.
std::wstring ExtractFileDrive(std::wstring_view path);

// The path, or with `name_only` its file name, without the extension.
std::wstring StripFileExt(std::wstring_view path, bool name_only);
// `new_ext` is given with its dot.
std::wstring ReplaceFileExt(std::wstring_view path, std::wstring_view new_ext);

// An empty path stays empty.
std::wstring AddTrailingBackslash(std::wstring_view path);
// Removes every "\" and "/" at the end, and with `expand` then applies ExpandEnvVars.
std::wstring ExcludeTrailingSlashes(std::wstring_view path, bool expand = false);

// Whether the path starts with two backslashes or has a colon in second place.
bool IsAbsolutePath(std::wstring_view path);

// Puts "_" for each character whose low byte is LF, CR or one of "*/:<>?[\]|.
std::wstring FixFileName(std::wstring_view text);

// Puts their values for the "%NAME%" of environment variables. Of several spellings of one name, only the first is
// replaced.
std::wstring ExpandEnvVars(std::wstring_view text);

// The running program, which for a DLL is its host, and that program's folder without a trailing backslash.
std::wstring GetExeName();
std::wstring GetExeDir();

}  // namespace bv
