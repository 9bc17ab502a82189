#include "foundation/_4FileSearch.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "platform/core/Stream.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

struct Tree : TempFolder {
  Tree() {
    for (const auto* name : {L"a.txt", L"b.dat", L"hidden.txt", L"sub\\c.txt", L"sub\\deep\\d.txt", L"secret\\e.txt"}) {
      WriteBytes(*this / name, "123");
    }
    Hide(L"hidden.txt");
    Hide(L"secret");
  }

  void Hide(std::wstring_view name) const { SetFileAttributesW((*this / name).c_str(), FILE_ATTRIBUTE_HIDDEN); }
};

// Wine makes no junctions, but shows a Unix link to a folder as one. It cannot remove such a link.
void LinkFolder(const std::wstring& link, const std::wstring& target) {
  const auto unix_name =
      FindExport<char*(__cdecl*)(const wchar_t*)>(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  REQUIRE(static_cast<bool>(unix_name));
  const Process ln(L"Z:\\bin\\ln", Concat({L"-s \"", AnsiToWide(unix_name(target.c_str())), L"\" \"",
                                           AnsiToWide(unix_name(link.c_str())), L"\""}));
  while (!Exists(link)) Sleep(10);
}

}  // namespace

TEST_CASE_FIXTURE(Tree, "the search modes") {
  const auto found = [&](std::wstring_view mask, FileSearchMode mode) {
    TWideStringList list{L"there before"};
    FindFilesByMode(list, Path(), mask, mode);
    return list;
  };
  using enum FileSearchMode;
  CHECK(found(L"*.txt", RecursiveRelative) ==
        TWideStringList{L"there before", L"a.txt", L"hidden.txt", L"sub\\c.txt", L"sub\\deep\\d.txt"});
  CHECK(found(L"", FolderRelative) == TWideStringList{L"there before", L"a.txt", L"b.dat", L"hidden.txt"});
  CHECK(found(L"d*", RecursiveFullPaths) == TWideStringList{L"there before", *this / L"sub\\deep\\d.txt"});
  CHECK(found(L"sub\\*.txt", FolderFullPaths) == TWideStringList{L"there before", *this / L"sub\\c.txt"});
  CHECK(found(L"", FileSearchMode{4}).Count() == 1);

  const std::wstring previous = UniGetCurrentDir();
  SetCurrentDirectoryW(Path().c_str());
  TWideStringList list{L"there before"};
  ListFolderFiles(list, L"", L"*.dat");
  SetCurrentDirectoryW(previous.c_str());
  CHECK(list == TWideStringList{*this / L"b.dat"});
}

TEST_CASE_FIXTURE(Tree, "the 8-bit search adds up sizes and leaves out what is excluded") {
  const std::string path = WideToAnsi(Path());
  const TStringList none, folders{UpperCase(path + "\\sub")}, program{"CHILD.EXE"};
  TStringList list{"there before"};
  CHECK(FindFilesA(path, "*.txt", FileSearchMode::RecursiveRelative, &list, &none, &folders) == 9);
  CHECK(list == TStringList{"there before", "a.txt", "hidden.txt", "sub\\deep\\d.txt"});
  CHECK(FindFilesA(path, "", FileSearchMode::FolderRelative, &list, nullptr, nullptr) == -1);
  CHECK(FindFirstMatchA(path, "*.dat") == path + "\\b.dat");
  CHECK(FindFirstMatchA(path, "*.none") == "");

  const std::string beside = WideToAnsi(GetExeDir());
  CHECK(FindFilesA(beside, "child.*", FileSearchMode::FolderRelative, nullptr, &none, nullptr) > 0);
  CHECK(FindFilesA(beside, "child.*", FileSearchMode::FolderRelative, nullptr, &program, nullptr) == 0);
}

TEST_CASE_FIXTURE(Tree, "deleting a folder spares hidden entries and reports what stays") {
  TWideStringList errors;
  SUBCASE("without the root") {
    Hide(L"sub\\c.txt");
    CHECK_FALSE(DeleteDirectory(Path(), false, false, &errors));
    CHECK_FALSE(Exists(*this / L"a.txt"));
    CHECK_FALSE(Exists(*this / L"sub\\deep"));
    CHECK(Exists(*this / L"hidden.txt"));
    CHECK(Exists(*this / L"secret\\e.txt"));
    CHECK(errors == TWideStringList{SysErrorMessage(ERROR_DIR_NOT_EMPTY) + L" ErrorCode: 00000091"});
  }
  SUBCASE("with the root, true means that it is still there") {
    {
      const TFileStream held(*this / L"sub\\c.txt", FileMode::Read);
      CHECK(DeleteDirectory(*this / L"sub", true, false, &errors));
    }
    REQUIRE(errors.Count() == 2);
    CHECK(errors[0].ends_with(L"ErrorCode: 00000020"));
    CHECK_FALSE(DeleteDirectory(*this / L"sub", true, false, nullptr));
    CHECK_FALSE(Exists(*this / L"sub"));
  }
  SUBCASE("keeping files removes only empty folders") {
    UniForceDirectories(*this / L"sub\\empty\\too");
    DeleteDirectory(Path(), false, true, nullptr);
    CHECK_FALSE(Exists(*this / L"sub\\empty"));
    CHECK(Exists(*this / L"sub\\deep\\d.txt"));
  }
}

TEST_CASE_FIXTURE(Tree, "deleting a folder does not follow links") {
  const TempFolder other;
  LinkFolder(other / L"link", Path());
  REQUIRE(Exists(other / L"link\\a.txt"));
  DeleteDirectory(other / L"link\\", false, false, nullptr);
  DeleteDirectory(other.Path(), true, false, nullptr);
  CHECK(Exists(*this / L"a.txt"));
  CHECK(Exists(*this / L"sub\\c.txt"));
}

}  // namespace bv::test
