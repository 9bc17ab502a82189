#include "foundation/SpecialFolders.h"

#include "platform/core/Com.h"

#include <shlobj.h>

#include "foundation/WideRegistry.h"
#include "foundation/_4Paths.h"
#include "foundation/_4System.h"
#include "foundation/bvInstRegistry.h"
#include "platform/core/Callback.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr std::size_t kPersonalEntry = 21;
constexpr std::wstring_view kShellFoldersKey = LR"(\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";
constexpr std::wstring_view kUserShellFoldersKey =
    LR"(\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)";

}  // namespace

constexpr std::array<SpecialFolder, 31> SpecialFolderTable = {{
    {L"Alt Startup", CSIDL_ALTSTARTUP},
    {L"Application Data", CSIDL_APPDATA},
    {L"Recycle Bin", CSIDL_BITBUCKET},
    {L"Common Alt Startup", CSIDL_COMMON_ALTSTARTUP},
    {L"Common Desktop", CSIDL_COMMON_DESKTOPDIRECTORY},
    {L"Common Favorites", CSIDL_COMMON_FAVORITES},
    {L"Common Programs", CSIDL_COMMON_PROGRAMS},
    {L"Common Start Menu", CSIDL_COMMON_STARTMENU},
    {L"Common Startup", CSIDL_COMMON_STARTUP},
    {L"Controls", CSIDL_CONTROLS},
    {L"Cookies", CSIDL_COOKIES},
    {L"Desktop", CSIDL_DESKTOP},
    {L"Desktop Directory", CSIDL_DESKTOPDIRECTORY},
    {L"Drives", CSIDL_DRIVES},
    {L"Favorites", CSIDL_FAVORITES},
    {L"Fonts", CSIDL_FONTS},
    {L"History", CSIDL_HISTORY},
    {L"Internet", CSIDL_INTERNET},
    {L"Internet Cache", CSIDL_INTERNET_CACHE},
    {L"Network Neighborhood", CSIDL_NETHOOD},
    {L"Network Top", CSIDL_NETWORK},
    {L"Personal", CSIDL_PERSONAL},
    {L"Printers", CSIDL_PRINTERS},
    {L"Printer Links", CSIDL_PRINTHOOD},
    {L"Programs", CSIDL_PROGRAMS},
    {L"Recent Documents", CSIDL_RECENT},
    {L"Send To", CSIDL_SENDTO},
    {L"Start Menu", CSIDL_STARTMENU},
    {L"Startup", CSIDL_STARTUP},
    {L"Templates", CSIDL_TEMPLATES},
    {L"User Profile", CSIDL_PROFILE},
}};
static_assert(SpecialFolderTable[kPersonalEntry].Csidl == CSIDL_PERSONAL);

std::wstring GetSpecialFolderPath(int csidl) {
  UniqueTaskMemory<ITEMIDLIST> items;
  wchar_t path[MAX_PATH + 1] = {};
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, items.Put())) || !SHGetPathFromIDListW(items.Get(), path)) {
    return {};
  }
  return std::wstring(TextWithin(path, std::size(path)));
}

std::wstring GetDocumentsDirFromRegistry(std::wstring_view program_path) {
  const std::wstring default_dir = AddTrailingBackslash(ExtractFileDrive(program_path)) + L"Personal";
  const auto read = [&](std::wstring_view key) {
    return ReadRegistryString(RootKeyIndex::CurrentUser, key, L"Personal", default_dir);
  };
  const std::wstring folder = read(kShellFoldersKey);
  return folder.empty() ? read(kUserShellFoldersKey) : folder;
}

std::wstring GetMyDocumentsDir() {
  std::wstring folder;
  if (IsWin2000OrLater()) folder = GetSpecialFolderPath(SpecialFolderTable[kPersonalEntry].Csidl);
  if (folder.empty()) folder = GetDocumentsDirFromRegistry(GetExeName());
  return ExcludeTrailingSlashes(folder);
}

std::wstring GetPersonalDataDir(std::wstring_view default_dir, bool use_override) {
  std::wstring folder;
  if (use_override) {
    IgnoreErrors([&] {
      folder = RegWideReadDef(HKEY_CURRENT_USER, L"SOFTWARE\\Brenvik\\Viewer\\BVPersonalDir", L"PersonalDir", L"");
    });
  }
  return folder.empty() ? std::wstring(default_dir) : folder;
}

}  // namespace bv
