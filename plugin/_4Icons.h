// The application's icon from a file.
#pragma once

#include <string_view>

namespace bv {

class TKivConfig;

inline constexpr std::wstring_view kIconNames[] = {L"IconBauteil", L"IconRelInfo", L"IconBestell", L"IconHistory",
                                                   L"IconUpdate",  L"IconDoku",    L"IconEDocu",   L"IconNotiz",
                                                   L"IconPlugin",  L"IconAddData"};

// Takes the icon from the file that "VIEWER\Icon" names. Returns false when that is missing or holds no icon.
bool LoadAppIconFromConfig(TKivConfig& config);

// The file's first icon goes to the application, and its small form to the main form and to every form that has had the
// same icon as that, dialogs apart. Throws EInvalidGraphic when the file holds none.
void SetApplicationIcon(std::wstring_view file_name);

}  // namespace bv
