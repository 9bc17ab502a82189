// Where the user's folders are. Nothing here throws for a missing folder, key or value.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bv {

struct SpecialFolder {
  std::wstring_view Name;
  int Csidl;
};

extern const std::array<SpecialFolder, 31> SpecialFolderTable;

// Empty when the shell has no path for that folder.
std::wstring GetSpecialFolderPath(int csidl);

// The documents folder as the registry has it, unexpanded; else "Personal" in the root of the program's drive.
std::wstring GetDocumentsDirFromRegistry(std::wstring_view program_path);

// The user's documents folder without a trailing slash.
std::wstring GetMyDocumentsDir();

// With `use_override`, the folder that the user has set in the registry, if any; else `default_dir`.
std::wstring GetPersonalDataDir(std::wstring_view default_dir, bool use_override);

}  // namespace bv
