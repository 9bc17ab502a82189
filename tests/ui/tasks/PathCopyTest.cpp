/*
 * Checks the copying of folder trees: which files are taken, what happens to dates and attributes,
 * how errors are passed on and how progress is shown. The Trees fixture makes a source with three
 * small files and an empty destination; a test adjusts files and the options of Copy, calls Run
 * and then looks at the destination. Failures go to OnCopyError if it is set and otherwise turn
 * the result to false. Cancel is a plain flag that a handler can set in the middle of a run.
 */
#include <algorithm>

#include "foundation/_4FileSearch.h"
#include "foundation/_4Files.h"
#include "platform/core/Stream.h"
#include "platform/windowing/Application.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/forms/BVProgress.h"
#include "ui/tasks/BVPathCopy.h"

namespace bv::test {
namespace {

// Leaves the content alone, and makes a missing file empty.
void SetYear(const std::wstring& path, WORD year) {
  // Month and day must be given, since a month of 0 is no valid date and the conversion would
  // fail.
  const SYSTEMTIME calendar{.wYear = year, .wMonth = 1, .wDay = 1};
  FILETIME time;
  SystemTimeToFileTime(&calendar, &time);
  // OPEN_ALWAYS keeps the content of an existing file and creates one that is not there. Tests use
  // the latter to put an empty, dated file into the destination.
  const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
  REQUIRE(SetFileTime(file.Get(), nullptr, nullptr, &time));
}

struct Trees {
  Trees() {
    for (const auto* name : {L"a.txt", L"b.txt", L"c.txt"}) WriteBytes(Source / name, "source");
  }

  // Paths are relative to the destination, so they can be compared with plain names.
  TWideStringList Copied() const {
    TWideStringList files;
    FindFilesByMode(files, Dest.Path(), L"", FileSearchMode::RecursiveRelative);
    return files;
  }
  bool Run() { return Copy.CopyTree(Source.Path(), Dest.Path()); }

  const TempFolder Source, Dest;
  TBVPathCopy Copy;
};

}  // namespace

TEST_CASE_FIXTURE(Trees, "a tree is copied with its dates and without its exclusions") {
  for (const auto* name : {L"Temp\\x.dat", L"Temp\\sub\\y.dat", L"Temporary\\z.dat", L"日本\\a.txt"}) {
    WriteBytes(Source / name, "");
  }
  // The marked end shows whether the last part of a large file arrives as well.
  const std::string large = std::string(600'000, 'x') + "end";
  WriteBytes(Source / L"b.txt", large);
  SetYear(Source / L"b.txt", 2001);
  // A longer old file must be cut off, or its tail would remain behind the new content.
  WriteBytes(Dest / L"c.txt", "longer than the source");

  // Exclusions are whole relative paths with exact case. "Temp" takes out that folder but not
  // "Temporary", "a.txt" spares the one in the subfolder, and "B.TXT" does not match b.txt.
  // Separators at the end of both roots do no harm.
  CHECK(TBVPathCopy::CopyPath(Source / L"/", Dest / L"\\", {L"Temp", L"Temp\\sub", L"a.txt", L"B.TXT"}));
  CHECK(Copied() == TWideStringList{L"b.txt", L"c.txt", L"Temporary\\z.dat", L"日本\\a.txt"});
  // The second pair of parentheses keeps the test library from printing both long strings on
  // failure.
  CHECK((ReadBytes(Dest / L"b.txt") == large));
  CHECK(GetFileDateTime(Dest / L"b.txt") == GetFileDateTime(Source / L"b.txt"));
  CHECK(ReadBytes(Dest / L"c.txt") == "source");
}

TEST_CASE_FIXTURE(Trees, "OnlyNewer leaves files that are as new as their source") {
  for (const auto* name : {L"a.txt", L"b.txt"}) SetYear(Source / name, 2001);
  SetYear(Dest / L"a.txt", 2000);
  // Creates the file empty and as old as its source; if it is still empty afterwards, it was
  // skipped.
  SetYear(Dest / L"b.txt", 2001);
  Copy.OnlyNewer = true;
  CHECK(Run());
  CHECK(ReadBytes(Dest / L"a.txt") == "source");
  CHECK(ReadBytes(Dest / L"b.txt") == "");
  CHECK(ReadBytes(Dest / L"c.txt") == "source");
}

TEST_CASE_FIXTURE(Trees, "a failed file goes to the handler, or else into the result") {
  // The open stream keeps a.txt from being read for the whole test, so each run meets one failure
  // at its first file.
  const TFileStream locked(Source / L"a.txt", FileMode::Create);
  TWideStringList errors;
  const auto note = [&](std::wstring_view message, std::uint8_t kind, int value) {
    CHECK(kind == 2);
    CHECK(value == 1);
    errors.Add(message);
  };
  SUBCASE("without a handler") {
    // The failure decides the result but does not end the run, as the other two files still
    // arrive.
    CHECK_FALSE(Run());
    CHECK(Copied() == TWideStringList{L"b.txt", L"c.txt"});
  }
  SUBCASE("with one") {
    Copy.OnCopyError = note;
    CHECK(Run());
    REQUIRE(errors.Count() == 1);
    CHECK(errors[0].find(Source / L"a.txt") != std::wstring::npos);
  }
  SUBCASE("a cancelled copy stops after the first good file") {
    Copy.OnCopyError = note;
    // Set before the run and not cleared by it. The flag takes effect after a file has been
    // copied: a.txt fails, b.txt arrives and c.txt is no longer tried.
    Copy.Cancel = true;
    CHECK_FALSE(Run());
    CHECK(Copied() == TWideStringList{L"b.txt"});
  }
}

// Wine replaces all of these files, so this refuses what Windows refuses: a read-only file, and a hidden or system
// file that is to be created again without those attributes.
HANDLE WINAPI CreateFileAsWindows(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD flags, HANDLE template_file) {
  constexpr DWORD kKeptOnlyIfAsked = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  const DWORD existing = GetFileAttributesW(name);
  // The test for INVALID_FILE_ATTRIBUTES has to come first: that value has all bits set, so a file
  // that does not exist would look read-only. For a hidden system file created again with just the
  // hidden flag, the system bit is left over and access is denied.
  if (existing != INVALID_FILE_ATTRIBUTES && (access & GENERIC_WRITE) &&
      ((existing & FILE_ATTRIBUTE_READONLY) ||
       (disposition == CREATE_ALWAYS && (existing & kKeptOnlyIfAsked & ~flags)))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileW(name, access, share, security, disposition, flags, template_file);
}

TEST_CASE_FIXTURE(Trees, "a hidden or system file is overwritten and stays so, and a read-only one is reported") {
  // Comparing just these bits leaves out others, such as the archive bit, that writing may change.
  constexpr DWORD kShown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
  struct Row {
    const wchar_t* Name;
    DWORD Attributes;
    bool Overwritten;
  };
  constexpr Row kRows[] = {
      {L"a.txt", FILE_ATTRIBUTE_HIDDEN, true},
      {L"b.txt", FILE_ATTRIBUTE_SYSTEM, true},
      {L"c.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, true},
      {L"d.txt", FILE_ATTRIBUTE_READONLY, false},
      {L"e.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, false},
      {L"f.txt", FILE_ATTRIBUTE_NORMAL, true},
  };
  for (const Row& row : kRows) {
    WriteBytes(Source / row.Name, "source");
    WriteBytes(Dest / row.Name, "old");
    REQUIRE(SetFileAttributesW((Dest / row.Name).c_str(), row.Attributes));
  }
  // A read-only file could keep the temporary folder from being deleted. This runs before the
  // fixture is destroyed.
  const ScopeExit writable([&] {
    for (const Row& row : kRows) SetFileAttributesW((Dest / row.Name).c_str(), FILE_ATTRIBUTE_NORMAL);
  });
  TWideStringList errors;
  Copy.OnCopyError = [&](std::wstring_view message, std::uint8_t, int) { errors.Add(message); };

  // The replacement holds as long as this object lives, so it must stay in scope during the run.
  const auto as_windows = UseCreateFileForCopy(CreateFileAsWindows);
  CHECK(Run());
  for (const Row& row : kRows) {
    CAPTURE(row.Name);
    const std::wstring file = Dest / row.Name;
    CHECK(ReadBytes(file) == std::string(row.Overwritten ? "source" : "old"));
    CHECK((GetFileAttributesW(file.c_str()) & kShown) == (row.Attributes & kShown));
    const bool reported = std::ranges::any_of(errors, [&](const std::wstring& e) { return e.find(file) != e.npos; });
    CHECK(reported == !row.Overwritten);
  }
  CHECK(errors.Count() == 2);
}

TEST_CASE_FIXTURE(Trees, "a copy from nowhere fails, and one onto itself destroys nothing") {
  CHECK_FALSE(Copy.CopyTree(L"", Dest.Path()));
  CHECK_FALSE(Copy.CopyTree(Source.Path(), L""));
  CHECK_FALSE(Copy.CopyTree(Source / L"missing", Dest.Path()));
  // The destination is still empty after the failed calls, so there is nothing to copy, which
  // counts as success.
  CHECK(Copy.CopyTree(Dest.Path(), Source.Path()));
  // The same folder under another spelling, in capitals and with "." at the end, must be
  // recognised. Opening the target for writing would otherwise empty the file that is still to be
  // read.
  CHECK_FALSE(Copy.CopyTree(Source.Path(), UpperCase(Source / L".")));
  CHECK(ReadBytes(Source / L"a.txt") == "source");
}

TEST_CASE_FIXTURE(Trees, "progress beyond 32 bits shows in the panel and the title, and a message can cancel") {
  // The files add up to 4 GiB, or 4,294,967,296 bytes, which does not fit into 32 bits.
  constexpr std::int64_t kGibibyte = 1 << 30;
  // Files without content on the disk, which OnlyNewer then skips.
  for (const auto& [name, size] : {std::pair{L"a.txt", kGibibyte}, {L"b.txt", 0}, {L"c.txt", 3 * kGibibyte}}) {
    TFileStream(Source / name, FileMode::Create).SetSize(size);
    // Dated later than the sources, so OnlyNewer skips the files but still counts their size as
    // progress.
    SetYear(Dest / name, 2037);
  }
  const auto form = CreateScoped<TForm>();
  auto& panel = Create<TBVPercentProgress>(*form);
  panel.SetParent(form.Get());
  const UniqueWindow host(
      CreateWindowW(L"STATIC", L"Host", WS_POPUP | WS_MINIMIZE, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
  Application().SetHandle(host.Get());
  // Declared after the host window and so run before it is destroyed; the application never holds
  // a dead handle.
  const ScopeExit forget_host([] { Application().SetHandle(nullptr); });

  Window button([&](const Message& message) -> LRESULT {
    if (message.Id != WM_USER) return button.Default(message);
    CHECK(panel.Visible());
    // Both numbers are a third of the bytes, rounded down. Half of 4,294,967,296 would still be
    // one too many for a signed 32-bit value.
    CHECK(panel.Bar().Max() == 1'431'655'765);
    CHECK(panel.Bar().Position() == 357'913'941);
    // One of four GiB is a quarter, but the rounded position is just under a quarter of the
    // rounded maximum, and the percentage is cut to 24.
    CHECK(WindowText(host.Get()) == L"Copying 24%");
    // Sets the flag and returns a nonzero result in one step. The run under way then ends with
    // false.
    return Copy.Cancel = true;
  });
  button.Create({});
  // Posted before the run and so delivered when the copy handles messages, after the first file.
  // If it never did, nothing would cancel and the run would succeed.
  PostMessageW(button.Handle(), WM_USER, 0, 0);

  Copy.OnlyNewer = true;
  Copy.TitleText = L"Copying";
  Copy.ProgressPanel = &panel;
  CHECK_FALSE(Run());
  CHECK_FALSE(panel.Visible());
  CHECK(WindowText(host.Get()) == L"Host");
}

}  // namespace bv::test
