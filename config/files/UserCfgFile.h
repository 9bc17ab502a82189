// Making the user configuration file, and keeping it up with the catalogue. These work on the files themselves, not
// on what a store has mounted. Each throws for a file that cannot be parsed or saved. A missing source gives
// nothing and is not created: it may be a project that is away for a moment.
#pragma once

#include <string_view>

namespace bv {

// The key that the user file holds.
inline constexpr std::wstring_view kUserKey = L"USER";

// Copies the template's key "USER".
void CreateUserFile(std::wstring_view user_file, std::wstring_view template_file);

// Replaces the subtrees that the catalogue prescribes, and the serial-number filters.
void UpdateUserFile(std::wstring_view user_file, std::wstring_view main_file);

// Copies the template's keys below "USER" that the user file lacks, and the serial-number filters. Returns whether it
// lacked any.
bool CompleteUserFile(std::wstring_view user_file, std::wstring_view template_file);

}  // namespace bv
