/*
 * Checks that a file is replaced as a whole or keeps its old content. New content goes to a draft
 * beside the file, named with the suffix ".~new", which is then swapped in; where that cannot
 * work, the file is written in place and put back after a failure. TryReplaceFile answers false
 * when the file is in use, read-only or declined by the check, and throws on other errors. The
 * last test watches the file while two child processes keep replacing it.
 */
#include "foundation/SafeFileReplace.h"
#include "foundation/_4FileSearch.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

// Doctest runs a test case anew for each subcase, with a new fixture, so every run starts with a
// fresh folder that holds just this one file.
struct OldFile {
  OldFile() { WriteBytes(File, "old content"); }

  // The whole listing is compared, so a draft left behind fails the check as much as a missing
  // file does.
  bool IsAlone() const {
    TWideStringList files;
    ListFolderFiles(files, Folder.Path(), L"");
    return files == TWideStringList{File};
  }

  // While the result lives, Windows refuses to shorten the file.
  static UniqueHandle MapIntoMemory(std::wstring_view name) {
    const TFileStream file(name, FileMode::ReadShared);
    // The stream closes on return, and the mapping alone then keeps its hold on the file, so the
    // caller must keep the handle alive. Windows maps no empty file, so the file needs content.
    return UniqueHandle(CreateFileMappingW(file.Handle(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  }

  const TempFolder Folder;
  // File is built from Folder and must stay declared after it. Both are ready before the
  // constructor's body writes the file.
  const std::wstring File = Folder / L"日本.cfg";
};

}  // namespace

TEST_CASE_FIXTURE(OldFile, "a file is replaced or created, and keeps its attributes") {
  SetFileAttributesW(File.c_str(), FILE_ATTRIBUTE_HIDDEN);
  // A stale draft must neither stop the next writer nor survive it; IsAlone checks the latter.
  WriteBytes(File + L".~new", "what a killed writer left");
  CHECK(TryReplaceFile(File, "new"));
  CHECK(ReadBytes(File) == "new");
  CHECK((GetFileAttributesW(File.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0);
  CHECK(IsAlone());

  ReplaceFileSafely(Folder / L"other", "");
  CHECK(ReadBytes(Folder / L"other") == "");
  CHECK_THROWS_AS(ReplaceFileSafely(Folder / L"missing\\file", "new"), EFCreateError);
}

TEST_CASE_FIXTURE(OldFile, "a failed replacement leaves the file as it was, and nothing beside it") {
  SUBCASE("someone reads it") {
    const TFileStream reader(File, FileMode::Read);
    const bool replaced = TryReplaceFile(File, "new");
    // The error code is fetched before any check runs, since the checks may call Windows
    // themselves and overwrite it.
    const DWORD reason = GetLastError();
    CHECK_FALSE(replaced);
    CHECK(reason == ERROR_SHARING_VIOLATION);
  }
  SUBCASE("it is read-only") {
    SetFileAttributesW(File.c_str(), FILE_ATTRIBUTE_READONLY);
    CHECK_FALSE(TryReplaceFile(File, "new"));
  }
  SUBCASE("the check declines") {
    // The check receives the present content and stops the replacement by returning false.
    CHECK_FALSE(TryReplaceFile(File, "new", [](std::string_view previous) { return previous != "old content"; }));
  }
  SUBCASE("Windows reports an error for the draft") {
    WriteBytes(File + L".~new", "what a killed writer left");
    // The mapped draft cannot be shortened for new content. The mapping is released at the end of
    // the subcase, before the common checks below.
    const UniqueHandle mapping = MapIntoMemory(File + L".~new");
    CHECK_THROWS_AS(ReplaceFileSafely(File, "new"), EStreamError);
  }
  SUBCASE("writing stops half-way") {
    const auto fail = [&](TStream& file) {
      file.Write("half");
      // A second writer that arrives while the first is still busy must give up and leave the file
      // alone.
      CHECK_FALSE(TryReplaceFile(File, "from a second writer"));
      throw EStreamError(L"full");
    };
    CHECK(Thrown([&] { ReplaceFileSafely(File, fail); }) == L"full");
  }
  CHECK(ReadBytes(File) == "old content");
  CHECK(IsAlone());
}

TEST_CASE_FIXTURE(OldFile, "a file that cannot be swapped is written in place, and put back after a failure") {
  // The name through which the content is checked. With a hard link, a swap would leave the second
  // name on the old content, so the file itself must be rewritten for both names to show "new".
  std::wstring seen_as = File;
  // A folder that bears the draft's name keeps the draft from being made.
  SUBCASE("no file can be made beside it") { CreateDirectoryW((File + L".~new").c_str(), nullptr); }
  SUBCASE("it has a second name") {
    seen_as = Folder / L"second";
    REQUIRE(CreateHardLinkW(seen_as.c_str(), File.c_str(), nullptr));
  }
  const auto fail = [](TStream& file) {
    // This text is longer than the old one, 26 bytes against 11, so putting the content back must
    // also shorten the file.
    file.Write("more than there was before");
    throw EStreamError(L"full");
  };
  CHECK(Thrown([&] { ReplaceFileSafely(File, fail); }) == L"full");
  CHECK(ReadBytes(seen_as) == "old content");
  CHECK(TryReplaceFile(File, "new"));
  CHECK(ReadBytes(seen_as) == "new");
}

TEST_CASE_FIXTURE(OldFile, "a failure in place leaves the previous content too") {
  REQUIRE(CreateDirectoryW((File + L".~new").c_str(), nullptr));
  SUBCASE("of the content's source") {
    CHECK_THROWS(ReplaceFileSafely(File, [](TStream& file) {
      file.Write("half");
      // This is not a stream error: the content must be put back whatever the source throws.
      throw Exception(L"damaged");
    }));
  }
  SUBCASE("of Windows") {
    // Going from 11 bytes to 3 means shortening the file, which the mapping prevents.
    const UniqueHandle mapping = MapIntoMemory(File);
    CHECK_THROWS_AS(std::ignore = TryReplaceFile(File, "new"), EStreamError);
  }
  CHECK(ReadBytes(File) == "old content");
}

TEST_CASE_FIXTURE(OldFile, "a file that turns up while it is being created stays") {
  const std::wstring late = Folder / L"late";
  // The file is missing when the call starts and is made by someone else during the write, so the
  // creation must fail rather than overwrite it.
  CHECK_THROWS_AS(ReplaceFileSafely(late, [&](TStream&) { WriteBytes(late, "theirs"); }), EFCreateError);
  CHECK(ReadBytes(late) == "theirs");
}

TEST_CASE_FIXTURE(OldFile, "a reader sees only whole contents, also when the writers are killed") {
  // The two contents differ in size, so that a change of size is enough to notice a replacement.
  const std::string a(1 << 20, 'a'), b(2 << 20, 'b');
  const auto is_whole = [&](const std::string& bytes) { return bytes == a || bytes == b; };
  WriteBytes(File, a);
  for (int round = 0; round < 3; ++round) {
    {
      const Process one(BesideProgram(L"child.exe"), L'"' + File + L'"');
      const Process two(BesideProgram(L"child.exe"), L'"' + File + L'"');
      std::size_t last_size = 0;
      for (int changes = 0; changes < 4; Sleep(1)) {
        UniqueHandle file = TryOpenFile(File, FileMode::Read);
        if (!file) {
          const DWORD reason = GetLastError();
          // Being in use for a moment is the one accepted reason for a failed open; a missing file
          // would mean a gap during the swap.
          REQUIRE(reason == ERROR_SHARING_VIOLATION);
          continue;
        }
        const std::string bytes = TFileStream(std::move(file)).ReadToEnd();
        REQUIRE(is_whole(bytes));
        // The first read counts too, as last_size starts at 0, so four changes are one read and
        // three replacements seen.
        changes += std::exchange(last_size, bytes.size()) != bytes.size();
      }
      while (!Exists(File + L".~new")) Sleep(0);
    }
    // The block above is left just after a draft has been seen, so the writers tend to end in the
    // middle of a write. The next round then starts from what they left.
    CHECK(is_whole(ReadBytes(File)));
  }
}

}  // namespace bv::test
