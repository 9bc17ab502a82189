/*
 * Checks how registry keys are opened and read, and how the documents folder and the personal data
 * folder are derived from registry values. The tests write real values below HKEY_CURRENT_USER and
 * leave most of them there. Some first checks expect a key or value to be absent, so they need a
 * registry in which earlier runs left nothing.
 */
#include "foundation/SpecialFolders.h"
#include "foundation/WideRegistry.h"
#include "foundation/_4Files.h"
#include "foundation/bvInstRegistry.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {

TEST_CASE("keys are opened below the current key or, with a leading backslash, below the root") {
  TBVInstRegistry registry;
  CHECK_FALSE(registry.OpenKey(L"Software\\KeyTest", false));
  REQUIRE(registry.OpenKey(L"Software\\KeyTest", true));
  REQUIRE(registry.OpenKey(L"Inner", true));
  CHECK(registry.CurrentPath() == L"Software\\KeyTest\\Inner");
  CHECK(registry.KeyExists(L"\\Software\\KeyTest\\Inner"));
  // Without a leading backslash the search starts below the current key, and Inner has no subkey
  // "Software".
  CHECK_FALSE(registry.KeyExists(L"Software"));
  CHECK_FALSE(registry.OpenKey(L"Missing", false));
  // A failed OpenKey must keep the current key, since the writes below go to CurrentKey().
  CHECK(registry.CurrentPath() == L"Software\\KeyTest\\Inner");

  const DWORD number = 7;
  RegSetValueExW(registry.CurrentKey(), L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  RegWideWrite(registry.CurrentKey(), L"", L"Text", L"日本");
  const auto read = [](RootKeyIndex root, std::wstring_view name) {
    return ReadRegistryString(root, L"\\Software\\KeyTest\\Inner", name, L"default");
  };
  CHECK(read(RootKeyIndex::CurrentUser, L"Text") == L"日本");
  // An index that names no known root reads from the current user's.
  CHECK(read(RootKeyIndex{9}, L"Text") == L"日本");
  CHECK(read(RootKeyIndex::LocalMachine, L"Text") == L"default");
  // A value that is not a text counts as missing and gives the default.
  CHECK(read(RootKeyIndex::CurrentUser, L"Number") == L"default");
  CHECK(read(RootKeyIndex::CurrentUser, L"Missing") == L"default");

  REQUIRE(registry.OpenKey(L"\\Software", true));
  CHECK(registry.CurrentPath() == L"Software");
}

TEST_CASE("the documents folder comes from the shell, then from the registry, then from the program's drive") {
  constexpr auto kShell = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  constexpr auto kUserShell = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  const TempFolder folder;
  UniForceDirectories(folder / L"文書");
  RegWideWrite(HKEY_CURRENT_USER, kUserShell, L"Personal", folder / L"文書\\" + L'\0');
  // The stored text ends in a backslash and an extra null character; neither may show in the
  // result.
  CHECK(GetMyDocumentsDir() == folder / L"文書");

  RegWideWrite(HKEY_CURRENT_USER, kUserShell, L"Personal", L"%USERPROFILE%\\Mine");
  RegWideWrite(HKEY_CURRENT_USER, kShell, L"Personal", L"D:\\文書");
  CHECK(GetDocumentsDirFromRegistry(L"C:\\a\\b.exe") == L"D:\\文書");
  RegWideWrite(HKEY_CURRENT_USER, kShell, L"Personal", L"");
  // An empty text under Shell Folders leads on to User Shell Folders, whose text comes back with
  // its variable unexpanded.
  CHECK(GetDocumentsDirFromRegistry(L"C:\\a\\b.exe") == L"%USERPROFILE%\\Mine");

  TBVInstRegistry registry;
  REQUIRE(registry.OpenKey(kShell, false));
  RegDeleteValueW(registry.CurrentKey(), L"Personal");
  // A missing value, unlike an empty one, goes straight to the program's drive: User Shell Folders
  // still holds a text here, but it is not used.
  CHECK(GetDocumentsDirFromRegistry(L"C:\\a\\b.exe") == L"C:\\Personal");
  // The drive of a network path is its server and share; an empty program path leaves the bare
  // folder name.
  CHECK(GetDocumentsDirFromRegistry(L"\\\\server\\share\\a\\b.exe") == L"\\\\server\\share\\Personal");
  CHECK(GetDocumentsDirFromRegistry(L"") == L"Personal");
}

TEST_CASE("the personal data folder is overridden only on request, and by a text that is not empty") {
  constexpr auto kKey = L"SOFTWARE\\Brenvik\\Viewer\\BVPersonalDir";
  CHECK(GetPersonalDataDir(L"default", true) == L"default");
  // The key does not have to exist for this call. The later RegWideWrite finds it already made.
  RegWideWriteCreate(HKEY_CURRENT_USER, kKey, L"PersonalDir", L"D:\\Mine");
  CHECK(GetPersonalDataDir(L"default", true) == L"D:\\Mine");
  CHECK(GetPersonalDataDir(L"default", false) == L"default");
  RegWideWrite(HKEY_CURRENT_USER, kKey, L"PersonalDir", L"");
  CHECK(GetPersonalDataDir(L"default", true) == L"default");
}

}  // namespace bv::test
