/*
 * Pins down how paths are cut and repaired, how environment variables are expanded, how version
 * texts compare and how a file's version text is read. Several tests are tables of literal input
 * and exact result, so a new case is often just one more row. The environment test sets variables
 * of the test process and leaves them set. The last test works on real files, in a temporary
 * folder of its own.
 */
#include "foundation/_4Paths.h"
#include "foundation/_4Versions.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {

TEST_CASE("a path is cut into drive, folder, name and extension") {
  // A path counts as absolute exactly when it has a drive, so even "C:b" does. The dot in "v1.0"
  // belongs to a folder and must not start an extension. A forward slash does not end a folder:
  // "a/b." is a name as a whole.
  const struct {
    std::wstring_view Path, Drive, Folder, Name, Extension;
  } cases[] = {
      {L"C:\\a\\b.tar.gz", L"C:", L"C:\\a\\", L"b.tar.gz", L".gz"},
      {L"C:b", L"C:", L"C:", L"b", L""},
      {L"\\\\server\\share\\v1.0\\b", L"\\\\server\\share", L"\\\\server\\share\\v1.0\\", L"b", L""},
      {L"a/b.", L"", L"", L"a/b.", L"."},
      {L"", L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Path);
    CHECK(ExtractFileDrive(c.Path) == c.Drive);
    CHECK(IsAbsolutePath(c.Path) == !c.Drive.empty());
    CHECK(UniExtractFilePath(c.Path) == c.Folder);
    CHECK(UniExtractFileName(c.Path) == c.Name);
    CHECK(UniExtractFileExt(c.Path) == c.Extension);
  }
  CHECK(ExtractPathByDelimiters(L"a\\b/c", L"/") == L"a\\b/");
  CHECK(StripFileExt(L"C:\\a\\b.tar.gz", true) == L"b.tar");
  CHECK(ReplaceFileExt(L"C:\\v1.0\\b", L".ini") == L"C:\\v1.0\\b.ini");
}

TEST_CASE("slashes and forbidden characters") {
  CHECK(ExcludeTrailingSlashes(L"C:\\a\\\\/") == L"C:\\a");
  CHECK(ExcludeTrailingSlashes(L"\\/") == L"");
  CHECK(AddTrailingBackslash(L"") == L"");
  CHECK(AddTrailingBackslash(L"a\\") == L"a\\");
  // Each forbidden character becomes one underscore, so the length stays: the twelve characters
  // from "]" to "|" give twelve underscores.
  CHECK(FixFileName(L"ä[1]:\r\n\"*/<>?\\|.txt") == L"ä_1____________.txt");
}

TEST_CASE("environment variables are expanded in any case and beyond the ANSI code page") {
  SetEnvironmentVariableW(L"First_Var", L"日本");
  SetEnvironmentVariableW(L"SECOND_VAR", L"a=b");
  // Names that are not set, and percent signs without a name between them, stay as they stand.
  CHECK(ExpandEnvVars(L"%first_var%\\%SECOND_VAR%%first_var% 5%% %NONE%") == L"日本\\a=b日本 5%% %NONE%");
  CHECK(ExcludeTrailingSlashes(L"%SECOND_VAR%\\", true) == L"a=b");
}

TEST_CASE("versions compare part by part, as far as the shorter one goes") {
  const struct {
    std::wstring_view A, B;
    // The exact number is checked, not only its sign: -3 is the distance from "d" to "a", and 10
    // equals the difference in length between eleven digits and one, a number too large for 32
    // bits.
    int Order;
  } cases[] = {{L"6.0.2.0", L"6.0.2", 0}, {L"6.0.2", L"6.0.2.1", 0},  {L"6,0,3", L"6.0.2", 1},
               {L"5.10", L"5.9", 1},      {L"6, 00", L"6.0", 0},      {L"1.a", L"1.d", -3},
               {L"1.beta", L"1.b", 3},    {L"99999999999", L"9", 10}, {L"", L"1", -1}};
  for (const auto& c : cases) {
    CAPTURE(c.A);
    CHECK(CompareVersions(c.A, c.B) == c.Order);
  }
  CHECK(VersionsMatchParts(L"6.0.1", L"6, 0,7", 2));
  CHECK_FALSE(VersionsMatchParts(L"6.0.1", L"6.0.7", 3));
  // Asking for more parts than a text has is allowed; only the parts that both have are compared.
  CHECK(VersionsMatchParts(L"6.0", L"6.0.7", 9));
  CHECK_FALSE(VersionsMatchParts(L"6. 0", L"6.0", 2));
  // Parts must match as written here, so "00" differs from "0", while CompareVersions takes the
  // two as equal.
  CHECK_FALSE(VersionsMatchParts(L"6.00.1", L"6.0.1", 2));
}

TEST_CASE("a file's version is read in its own language, else in English") {
  const TempFolder folder;
  WriteBytes(folder / L"plain.txt", "text");
  CHECK(GetFileVersionString(BesideProgram(L"child.exe")) == L"1.2.3.4 beta");
  CHECK(CompareVersions(GetFileVersionString(ModuleFileName(GetModuleHandleW(L"kernel32.dll"))), L"5") > 0);
  CHECK(GetFileVersionString(folder / L"plain.txt") == L"");
  CHECK(GetFileVersionString(folder / L"missing.dll") == L"");

  // A file that exists but cannot be opened throws, unlike one that is missing or has no version,
  // which gives an empty text.
  const TFileStream held(folder / L"held.dll", FileMode::Create);
  CHECK_THROWS_AS(GetFileVersionString(folder / L"held.dll"), EFOpenError);
}

}  // namespace bv::test
