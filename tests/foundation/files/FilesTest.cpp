#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4string.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {

TEST_CASE("folders and files are told apart, also with names beyond the ANSI code page") {
  const TempFolder root;
  const std::wstring folder = root / L"日本\\b/c\\", file = folder + L"語.txt";
  REQUIRE(UniForceDirectories(folder));
  WriteBytes(file, "123456789");

  CHECK(UniDirectoryExists(folder));
  CHECK_FALSE(UniDirectoryExists(file));
  CHECK(UniFileExists(file));
  CHECK_FALSE(UniFileExists(root.Path()));
  CHECK(UniFileSize(file) == 9);
  CHECK(UniFileSize(root.Path()) == -1);
  CHECK(FileCrc32(file) == 0xCBF43926);
  CHECK(FileCrc32(root / L"missing") == 0);

  CHECK_FALSE(UniForceDirectories(file + L"\\below"));
  CHECK_FALSE(UniForceDirectories(L"Q:\\no\\such\\drive"));
  CHECK_THROWS_AS(UniForceDirectories(L""), Exception);
  CHECK_FALSE(UniRemoveDir(folder));
  CHECK(UniDeleteFile(file));
  CHECK(UniRemoveDir(folder));
}

TEST_CASE("the checksum runs on over several chunks") {
  const TempFolder folder;
  WriteBytes(folder / L"million", std::string(1'000'000, 'a'));
  CHECK(FileCrc32(folder / L"million") == 0xDC25BFBC);
}

TEST_CASE("file times are local and decide which file is newer") {
  const TempFolder folder;
  const auto written_at = [&](std::wstring_view name, WORD hour) {
    const SYSTEMTIME calendar{.wYear = 2000, .wMonth = 1, .wDay = 1, .wHour = hour};
    FILETIME local, utc;
    SystemTimeToFileTime(&calendar, &local);
    LocalFileTimeToFileTime(&local, &utc);
    SetFileTime(TFileStream(folder / name, FileMode::Create).Handle(), nullptr, nullptr, &utc);
    return folder / name;
  };
  const std::wstring early = written_at(L"early", 6), late = written_at(L"late", 18), missing = folder / L"missing";

  CHECK(GetFileDateTime(late) == 36526.75);
  CHECK_FALSE(GetFileDateTime(folder.Path()));
  CHECK(IsSourceNewer(early, late));
  CHECK(IsSourceNewer(missing, early));
  CHECK_FALSE(IsSourceNewer(late, early));
  CHECK_FALSE(IsSourceNewer(late, late));
  CHECK_FALSE(IsSourceNewer(early, missing));
  CHECK_FALSE(IsSourceNewer(missing, missing));
}

TEST_CASE("the test for write protection changes nothing") {
  const TempFolder folder;
  const std::wstring file = folder / L"a.txt";
  CHECK_FALSE(IsFileWriteProtected(file, false));
  CHECK_FALSE(Exists(file));
  CHECK(IsFileWriteProtected(folder / L"missing\\a.txt", true));

  WriteBytes(file, "text");
  CHECK_FALSE(IsFileWriteProtected(file, false));
  {
    const TFileStream reader(file, FileMode::Read);
    CHECK(IsFileWriteProtected(file, false));
    CHECK_FALSE(IsFileWriteProtected(file, true));
  }
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  CHECK(IsFileWriteProtected(file, true));
  CHECK(ReadBytes(file) == "text");
}

TEST_CASE("the temporary folder is proved writable once") {
  const TempFolder folder;
  const std::wstring previous = ExpandEnvVars(L"%TMP%"), temp = folder / L"日本";
  const ScopeExit restore([&] {
    SetEnvironmentVariableW(L"TMP", previous.c_str());
    EndFiles();
  });
  SetEnvironmentVariableW(L"TMP", temp.c_str());

  CHECK(Thrown<Exception>(CheckTempDir).starts_with(L"Cannot write to temp-directory: " + folder.Path()));
  UniForceDirectories(temp);
  CHECK(CheckTempDir() == temp);
  CHECK(UniRemoveDir(temp));
  CHECK(CheckTempDir() == temp);
}

TEST_CASE("a stream too short for a byte-order mark is not moved") {
  TMemoryStream stream("\xEF\xBB");
  stream.SetPosition(1);
  CHECK_FALSE(SkipUtf8Bom(stream));
  CHECK(stream.Position() == 1);
}

TEST_CASE("a file's icon comes in the size asked for") {
  const auto width = [](const UniqueIcon& icon) {
    ICONINFO info{};
    GetIconInfo(icon.Get(), &info);
    const UniqueGdi<HBITMAP> mask(info.hbmMask), colors(info.hbmColor);
    BITMAP bitmap{};
    GetObjectW(mask.Get(), sizeof bitmap, &bitmap);
    return bitmap.bmWidth;
  };
  const std::wstring shell = ExpandEnvVars(L"%SystemRoot%\\system32\\shell32.dll");
  CHECK(width(ExtractFileIcon(shell, true, 1)) == GetSystemMetrics(SM_CXICON));
  CHECK(width(ExtractFileIcon(shell, false, 1)) == GetSystemMetrics(SM_CXSMICON));
  CHECK_FALSE(ExtractFileIcon(BesideProgram(L"child.exe"), true, 0));
}

TEST_CASE("a text is read from a file that is loaded as data") {
  const UniqueModule module = UniLoadLibraryEx(BesideProgram(L"child.exe"), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  REQUIRE(module);
  CHECK(LoadWideResString(module.Get(), 7) == L"日本");
  CHECK(LoadWideResString(module.Get(), 8) == L"");
}

}  // namespace bv::test
