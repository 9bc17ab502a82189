/*
 * Drives TKivConfigXMLFast against real files while a fake clock, a hook for sleeps and other
 * processes disturb it. A typical test lets Open write a file and bind the document to it, changes
 * the file from outside, makes a call and then compares the bytes on disk. The clock moves when a
 * test advances it, so the moments at which a read looks at the file again are known; RefreshDom
 * and changes look at once. Together the tests fix how changes held in memory are merged with, or
 * kept away from, what others have written.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "config/files/KIVXMLError.h"
#include "config/files/KivConfigFastDomXml.h"
#include "config/store/UpdateBracket.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "platform/widgets/Memo.h"
#include "tests/config/ConfigFile.h"
#include "tests/config/files/Fixtures.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/controls/BvButtonPanel.h"

namespace bv::test {
namespace {

struct Document {
  // Binds the document to a file that holds `elements`.
  void Open(std::string_view elements) {
    WriteBytes(Path, BvkFile(elements));
    Doc->SetFileName(Path);
  }
  // Looks at the disk, not at the tree in memory, so it tells whether a change has been saved.
  bool FileHas(std::string_view bytes) const { return ReadBytes(Path).find(bytes) != std::string::npos; }

  // Changes the file so that neither its time nor its size tells.
  void ChangeUnnoticeably(std::string_view elements) const {
    // The write time is read first and put back after writing. The size stays the same only if the
    // caller passes as many bytes as the file has now.
    WIN32_FILE_ATTRIBUTE_DATA before;
    REQUIRE(GetFileAttributesExW(Path.c_str(), GetFileExInfoStandard, &before));
    TFileStream file(Path, FileMode::Create);
    file.Write(BvkFile(elements));
    REQUIRE(SetFileTime(file.Handle(), nullptr, nullptr, &before.ftLastWriteTime));
  }

  // An hour ahead, so that no file counts as newer merely because the test takes its time.
  FakeClock Time{CurrentClock().Now() + 1.0 / 24};
  // Members are destroyed in reverse order. Doc goes first, and since freeing it saves what an
  // open bracket holds, the folder must still exist then.
  TempFolder Folder;
  std::wstring Path = Folder / L"Main.BVK";
  ScopedComponent<TKivConfigXMLFast> Doc = CreateScoped<TKivConfigXMLFast>();
};

// The message of what `body` throws after it has shown the parser's messages.
template <class F>
std::wstring ThrownAfterErrorForm(F body) {
  // The handler must be set before the body runs, because the body does not return until the form
  // is closed.
  const WhenModal user([](TForm& form) {
    auto& errors = dynamic_cast<TFXmlError&>(form);
    CHECK(errors.Caption() == L"Fehlerinformation aus Konfigurationsdatei");
    CHECK(errors.Memo1->Text().starts_with(L"no element found (line 1"));
    errors.BVButtonPanel1->ButtonOfType(btOK)->Click();
    CHECK(errors.ModalResult() != mrNone);
  });
  return Thrown(body);
}

TEST_CASE_FIXTURE(Document, "the first access creates a missing file, also just after midnight") {
  // The clock counts in days: rounding down and adding 1 gives the next midnight, and 1/86'400 is
  // one second more.
  const FakeClock midnight(std::floor(Time.Now()) + 1 + 1.0 / 86'400);
  Doc->SetFileName(Path);
  CHECK_FALSE(Exists(Path));
  Doc->WriteString(L"USER\\ViewerSprache", L"DE");
  // The first letter of a value names its type, s for a string and i for an integer, so DE is
  // stored as sDE.
  CHECK(ReadBytes(Path) ==
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BRENVIK Version=\"1.1\">\r\n<USER>\r\n"
        "<ViewerSprache>sDE</ViewerSprache>\r\n</USER>\r\n</BRENVIK>");
}

TEST_CASE_FIXTURE(Document, "a byte-order mark is skipped, and a version must be a number") {
  WriteBytes(Path, "\xEF\xBB\xBF<R/>");
  Doc->SetFileName(Path);
  // The root has no Version attribute, which reads as 1.
  CHECK(Doc->ReadVersion() == 1);
  Doc->WriteAttribute(L"", L"Version", L"1,1");
  CHECK_THROWS_AS(Doc->ReadVersion(), EConvertError);
}

TEST_CASE_FIXTURE(Document, "a write that changes nothing leaves the file alone, a delete never does") {
  Open("<A N='n'>sa</A>");
  Doc->WriteString(L"A", L"a");
  Doc->WriteAttribute(L"A", L"N", L"n");
  Doc->WriteSubKeys(L"", {L"A"});
  TWideStringList lines{L"stale"};
  Doc->ExtractTexte(lines, nullptr);
  CHECK(lines.Empty());
  // The file written by Open has no XML declaration but a saved one does, so its presence gives
  // away a save.
  CHECK_FALSE(FileHas("<?xml"));
  Doc->DeleteKey(L"Missing");
  CHECK(FileHas("<?xml"));
}

TEST_CASE_FIXTURE(Document, "reads look at the file once a second, and take it anew after ten minutes") {
  Open("<A>i1</A>");
  CHECK(Doc->ReadInteger(L"A", 0) == 1);
  WriteBytes(Path, BvkFile("<A>i22</A>"));
  // After exactly 1000 ms the last look still counts; one millisecond later the file is checked,
  // and the new size gives the change away.
  Time.Advance(1000);
  CHECK(Doc->ReadInteger(L"A", 0) == 1);
  Time.Advance(1);
  CHECK(Doc->ReadInteger(L"A", 0) == 22);

  ChangeUnnoticeably("<A>i33</A>");
  // i22 and i33 have the same length, so nothing but the age of the tree, 600'000 ms, makes the
  // document load the file again.
  Time.Advance(599'999);
  CHECK(Doc->ReadInteger(L"A", 0) == 22);
  Time.Advance(1);
  CHECK(Doc->ReadInteger(L"A", 0) == 33);

  UpdateBracket bracket(*Doc);
  WriteBytes(Path, BvkFile("<A>i444</A>"));
  Time.Advance(700'000);
  // An open bracket holds back even the reload by age, so its reads see one unchanging content.
  CHECK(Doc->ReadInteger(L"A", 0) == 33);
}

TEST_CASE_FIXTURE(Document, "no change undoes what another process has written") {
  void (*const changes[])(TKivConfigXMLFast&) = {
      [](TKivConfigXMLFast& doc) { doc.WriteInteger(L"A", 2); },
      [](TKivConfigXMLFast& doc) { doc.DeleteKey(L"A"); },
      [](TKivConfigXMLFast& doc) { doc.DeleteValue(L"A"); },
      [](TKivConfigXMLFast& doc) { doc.DeleteAttribute(L"A", L"N"); },
  };
  for (const auto change : changes) {
    Open("<A N=\"n\">i1</A>");
    // The other process writes after Open has bound the document, so the change below starts from
    // an outdated tree.
    REQUIRE(StartOtherProgram(L"change", Path).Wait() == kJobDone);
    change(*Doc);
    CHECK(FileHas("<Theirs>sadded</Theirs>"));
    // Each of the four changes breaks up this exact text, by a new value or by removing the key,
    // the value or the attribute.
    CHECK_FALSE(FileHas("<A N=\"n\">i1</A>"));
  }
}

TEST_CASE_FIXTURE(Document, "processes that write at the same time lose none of one another's keys") {
  Open("");
  Process one = StartOtherProgram(L"add-one", Path);
  Process two = StartOtherProgram(L"add-two", Path);
  REQUIRE(one.Wait() == kJobDone);
  REQUIRE(two.Wait() == kJobDone);
  // The fake clock has stood still while the processes ran, so a plain read would not look at the
  // file yet.
  Doc->RefreshDom();
  TWideStringList keys;
  Doc->ReadAllSubKeys(L"", keys);
  // Each process accounts for 1 + kAddedKeys keys; one overwritten save would lower the total.
  CHECK(keys.Count() == 2 * (1 + kAddedKeys));
}

TEST_CASE_FIXTURE(Document, "a save that finds another content makes its changes on top of that, and backs it up") {
  // Brings the file above the 500 bytes that a backup requires.
  const std::string ballast(500, ' ');
  const std::string theirs = "<A>i1</A><Same>i1</Same><Gone/><Theirs>i1</Theirs>" + ballast;
  Open("<A>i0</A><Same>i0</Same><Gone/><Theirs>i0</Theirs>" + ballast);

  SUBCASE("it has waited for the other writer") {
    // The open handle makes the save wait. The hook then releases it and puts another content in
    // place, as a second writer would.
    UniqueHandle held = TryOpenFile(Path, FileMode::Read);
    Time.OnSleep = [&] {
      held.Reset();
      WriteBytes(Path, BvkFile(theirs));
      // As a window does that is repainted during the wait.
      Time.Advance(5000);
      // The file holds 1 by now, but a read during the save must answer with the value being saved
      // and not reload the file.
      CHECK(Doc->ReadInteger(L"A", 0) == 2);
    };
    Doc->WriteInteger(L"A", 2);
  }
  SUBCASE("neither time nor size tells") {
    ChangeUnnoticeably(theirs);
    Doc->WriteInteger(L"A", 2);
  }
  SUBCASE("a bracket was open") {
    Doc->BeginCache();
    // Inside a bracket a write counts even if it changes nothing: Same is 0 already, yet this 0
    // must win over the 1 that arrives later.
    Doc->WriteInteger(L"Same", 0);
    Doc->WriteInteger(L"A", 2);
    WriteBytes(Path, BvkFile(theirs));
    Doc->DeleteKey(L"Gone");
    Doc->EndCache();
    CHECK(FileHas("<Same>i0</Same>"));
    CHECK_FALSE(FileHas("Gone"));
  }
  CHECK(FileHas("<A>i2</A>"));
  CHECK(FileHas("<Theirs>i1</Theirs>"));
  // The backup holds what the other writer left, not the content that this document had read.
  CHECK(ReadBytes(Folder / L"Main.~bvk") == BvkFile(theirs));
}

// Two contents of a file, alike but for a mark, whose bytes have the same hash of the standard library: one of 32 bits
// repeats among a few hundred thousand contents.
std::pair<std::string, std::string> ContentsOfSameHash() {
  // 262'144 contents form about 34 billion pairs. Spread over the 4.3 billion values of a 32-bit
  // hash, that makes about eight pairs of equal hash.
  constexpr std::uint32_t kCandidates = 1 << 18;
  const auto content = [](std::uint32_t mark) {
    char digits[9];
    // Eight digits with leading zeros keep all contents equally long, so a pair also agrees in
    // size; the ninth character is the terminator.
    std::snprintf(digits, sizeof digits, "%08X", mark);
    return "<A>i0</A><Mark>s" + std::string(digits) + "</Mark>";
  };
  std::vector<std::pair<std::size_t, std::uint32_t>> hashes;
  for (std::uint32_t mark = 0; mark < kCandidates; ++mark) {
    // The hash covers the whole file with its envelope, since that is what ends up on disk.
    hashes.emplace_back(std::hash<std::string_view>()(BvkFile(content(mark))), mark);
  }
  std::ranges::sort(hashes);
  // After sorting, equal hashes are neighbours. The projection compares the hash alone, as the
  // marks always differ.
  const auto twin = std::ranges::adjacent_find(hashes, {}, &std::pair<std::size_t, std::uint32_t>::first);
  REQUIRE(twin != hashes.end());
  return {content(twin->second), content(std::next(twin)->second)};
}

TEST_CASE_FIXTURE(Document, "a save finds another content though it has the time, size and hash of the one read") {
  const auto [ours, theirs] = ContentsOfSameHash();
  REQUIRE(ours != theirs);
  Open(ours);
  ChangeUnnoticeably(theirs);
  Doc->WriteInteger(L"A", 2);
  CHECK(FileHas("<A>i2</A>"));
  // If the save had taken the file for the one it read, our mark would have replaced theirs.
  CHECK(FileHas(theirs.substr(theirs.find("<Mark>"))));
}

TEST_CASE_FIXTURE(Document, "a project that is out of reach at the first access is not replaced by a new one") {
  Path = Folder / L"share\\Main.BVK";
  Doc->SetFileName(Path);
  // The folder is missing, so the first access waits instead of creating a file. The project turns
  // up during that wait and is read as it is.
  Time.OnSleep = [&] { WriteBytes(Path, BvkFile("<A>i1</A>")); };
  CHECK(Doc->ReadInteger(L"A", 0) == 1);
  CHECK(ReadBytes(Path) == BvkFile("<A>i1</A>"));
}

TEST_CASE_FIXTURE(Document, "a save to a folder that has gone is an error") {
  Path = Folder / L"share\\Main.BVK";
  Open("<A>i1</A>");
  // The document keeps its tree, but there is no folder left to save into.
  REQUIRE(MoveFileW((Folder / L"share").c_str(), (Folder / L"away").c_str()));
  CHECK_THROWS_AS(Doc->WriteInteger(L"A", 2), EFCreateError);
}

TEST_CASE_FIXTURE(Document, "a surplus EndCache is harmless, and freeing a document closes all its brackets") {
  Open("");
  Doc->EndCache();
  Doc->BeginCache();
  Doc->BeginCache();
  Doc->WriteString(L"A", L"pending");
  Doc->EndCache();
  Doc->BeginCache();
  // Two brackets are open again. Had the surplus EndCache been counted, the depth would have run
  // -1, 0, 1, 0, and the later EndCache would have saved already.
  CHECK_FALSE(FileHas("pending"));
  Doc.Reset();
  CHECK(FileHas("pending"));
}

TEST_CASE_FIXTURE(Document, "only a project of more than 500 bytes is backed up") {
  const struct {
    std::wstring_view Name, Backup;
    std::size_t Size;
    bool Expected;
  } cases[] = {{L"a.BVK", L"a.~bvk", 500, false}, {L"b.bvk", L"b.~bvk", 501, true}, {L"c.cfg", L"c.~bvk", 501, false}};
  for (const auto& c : cases) {
    Path = Folder / c.Name;
    // Blanks fill up what the envelope leaves, so the file has exactly 500 or 501 bytes.
    Open(std::string(c.Size - BvkFile("").size(), ' '));
    const std::string before = ReadBytes(Path);
    Doc->WriteBool(L"A", true);
    // The backup must hold the content from before the write. The ending counts in any case, and
    // c.cfg gets no backup despite its size.
    CHECK((Exists(Folder / c.Backup) && ReadBytes(Folder / c.Backup) == before) == c.Expected);
  }
}

TEST_CASE_FIXTURE(Document, "a change to a read-only file is dropped") {
  Open("<A>i1</A>");
  REQUIRE(SetFileAttributesW(Path.c_str(), FILE_ATTRIBUTE_READONLY));
  CHECK(Doc->IsReadOnly());
  Doc->WriteInteger(L"A", 2);
  // The new value is not kept in memory either, so reads go on matching the file.
  CHECK(Doc->ReadInteger(L"A", 0) == 1);
  CHECK(ReadBytes(Path) == BvkFile("<A>i1</A>"));
}

TEST_CASE_FIXTURE(Document, "a file that cannot be parsed is never overwritten") {
  const std::string broken = "<BRENVIK><A>i2</A>";
  const std::wstring error = L"Fehler in Datei: Main.BVK";
  Open("<A>i1</A><B/>");

  SUBCASE("outside a bracket") {
    WriteBytes(Path, broken);
    // Outside a bracket each attempt parses the file again, and so shows the form each time.
    CHECK(ThrownAfterErrorForm([&] { Doc->WriteInteger(L"C", 3); }) == error);
    CHECK(ThrownAfterErrorForm([&] { Doc->DeleteKey(L"B"); }) == error);
    CHECK(ThrownAfterErrorForm([&] { Doc->BeginCache(); }) == error);
  }
  SUBCASE("inside a bracket") {
    Doc->BeginCache();
    Doc->WriteInteger(L"C", 3);
    WriteBytes(Path, broken);
    CHECK(ThrownAfterErrorForm([&] { Doc->RefreshDom(); }) == error);
    // Once the form has been shown inside a bracket, later calls fail with the same message but
    // without another form.
    CHECK(Thrown([&] { Doc->DeleteKey(L"B"); }) == error);
    CHECK(Thrown([&] { Doc->WriteSubKeys(L"", {}); }) == error);
    CHECK(Thrown([&] { Doc->EndCache(); }) == error);
  }
  SUBCASE("unnoticed until the bracket closes") {
    Doc->BeginCache();
    Doc->WriteInteger(L"C", 3);
    WriteBytes(Path, broken);
    CHECK(ThrownAfterErrorForm([&] { Doc->EndCache(); }) == error);
  }
  // B comes from the tree that was read before; the broken file does not contain it.
  CHECK(Doc->KeyExists(L"B"));
  CHECK(ReadBytes(Path) == broken);

  WriteBytes(Path, broken + "</BRENVIK>");
  // The closing tag makes the file readable, and the next write takes it up. D reaching the disk
  // also shows that a failed EndCache leaves no bracket open.
  Doc->WriteInteger(L"D", 4);
  CHECK(Doc->ReadInteger(L"A", 0) == 2);
  CHECK(FileHas("<D>i4</D>"));
}

TEST_CASE_FIXTURE(Document, "while the error form is shown, others read the previous tree") {
  Open("<A>i1</A>");
  WriteBytes(Path, "<BRENVIK>");
  const WhenModal user([&](TForm&) {
    // After five seconds a read would normally look at the file. Here it must not, or it would
    // parse the broken file again while the form is open.
    Time.Advance(5000);
    CHECK(Doc->ReadInteger(L"A", 0) == 1);
    CHECK_THROWS(Doc->WriteInteger(L"A", 2));
  });
  CHECK_THROWS(Doc->RefreshDom());
}

TEST_CASE_FIXTURE(Document, "the fifth miss of the file in a row ends the application") {
  Open("<A>i1</A>");
  REQUIRE(DeleteFileW(Path.c_str()));
  // Four misses are tolerated: the last tree still answers, and no new file is created in place of
  // the lost one.
  for (int miss = 1; miss <= 4; ++miss) Doc->RefreshDom();
  CHECK(Doc->ReadInteger(L"A", 0) == 1);
  CHECK_FALSE(Exists(Path));

  const WhenModal user([](TForm&) {});
  Doc->RefreshDom();
  bool quit = false;
  // Takes messages until WM_QUIT turns up. Removing it from the queue also keeps it from ending a
  // message loop in a later test.
  for (MSG message; !quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    quit = message.message == WM_QUIT;
    DispatchMessageW(&message);
  }
  CHECK(quit);
}

TEST_CASE_FIXTURE(Document, "a save waits for the process that holds the file") {
  Open("<A>i1</A>");
  Process holder = StartOtherProgram(L"hold", Path);
  // The holder signals with this file that it has the project open; going on earlier could let the
  // save through.
  REQUIRE(PumpUntil([&] { return Exists(Path + L".held"); }));
  CHECK_FALSE(Doc->IsReadOnly());

  // A save that has failed is made up for by the next write, even of the same value.
  Time.OnSleep = [] { throw Exception(L"failed"); };
  CHECK(Thrown([&] { Doc->WriteInteger(L"A", 2); }) == L"failed");
  CHECK(ReadBytes(Path) == BvkFile("<A>i1</A>"));

  Time.OnSleep = [&] {
    TerminateProcess(holder.Handle(), 0);
    // TerminateProcess returns before the process is gone. Its handle on the file is certain to be
    // closed once Wait has returned.
    holder.Wait();
  };
  Doc->WriteInteger(L"A", 2);
  CHECK(FileHas("<A>i2</A>"));
}

TEST_CASE_FIXTURE(Document, "a writer that is killed while it saves leaves the file whole") {
  constexpr int kKills = 8;
  // The large value makes a save take long enough to be caught halfway.
  const std::wstring ballast(500'000, L'x');
  Open("");
  Doc->WriteString(L"Ballast", ballast);
  for (int kill = 0; kill < kKills; ++kill) {
    // Removes the signal of the previous round, so that the wait below answers to the new writer.
    DeleteFileW((Path + L".saving").c_str());
    {
      const Process writer = StartOtherProgram(L"keep-saving", Path);
      REQUIRE(PumpUntil([&] { return Exists(Path + L".saving"); }));
      // A reader sees all of the file, or is denied it because a save is under way. Each kill comes a denial later.
      for (int look = 0, denials = 0; look < 10'000 && denials <= kill; ++look) {
        Sleep(1);
        if (UniqueHandle file = TryOpenFile(Path, FileMode::Read)) {
          // An opened file must be complete down to its closing tag; a torn one would end earlier.
          REQUIRE(TFileStream(std::move(file)).ReadToEnd().ends_with("</BRENVIK>"));
        } else {
          CHECK(GetLastError() == ERROR_SHARING_VIOLATION);
          // The loop goes on while denials <= kill, so round 0 ends at the first denial and round
          // 7 at the eighth, which spreads the kills over different moments.
          ++denials;
        }
      }
    }
    REQUIRE(ReadBytes(Path).ends_with("</BRENVIK>"));
    Doc->RefreshDom();
    // Round has to pass the number of kills: after the last one, with kill at 7, it must be 8 or
    // more.
    CHECK(Doc->ReadInteger(L"Round", 0) > kill);
    // The extra parentheses turn the comparison into a plain bool, so a failure does not print
    // half a million characters.
    CHECK((Doc->ReadString(L"Ballast", {}) == ballast));
  }
}

TEST_CASE_FIXTURE(Document, "a rectangle list is read only into room for all of it") {
  // The count is the largest int, so adding to it or multiplying it would overflow; the list must
  // be refused because the caller has room for two.
  Open("<Huge><Rect Count='2147483647'><TRect0 Top='1' Left='x'/></Rect></Huge>");
  const RECT written[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  Doc->WriteRectList(L"Two", written);
  RECT read[2]{};
  Doc->ReadRectList(L"Two", std::span(read, 1));
  Doc->ReadRectList(L"Huge", read);
  // A list of two does not fit into a span of one, and nothing is copied, not even the first
  // rectangle.
  CHECK(read[0] == RECT{});
  Doc->ReadRectList(L"Two", read);
  CHECK(read[1] == written[1]);
  // RECT starts with left, then top. The unreadable Left and the missing sides read as 0, and Top
  // gives the 1.
  CHECK(Doc->ReadRectEntry(L"Huge", 0) == RECT{0, 1, 0, 0});

  Doc->WriteRectList(L"Two", {});
  CHECK(FileHas("<Rect Count=\"-1\"></Rect>"));
}

TEST_CASE_FIXTURE(Document, "ExtractTexte lists each text in each language and gives it a lasting GUID") {
  // T has a GUID and U has none. Inner lies inside a text and F is of another kind, so neither may
  // appear in the list.
  Open("<A><T BVSP='ML' GUID='G'><DE>sJa</DE><Inner BVSP='ML'/></T><F BVSP='FILE'/></A><U BVSP='ML'><EN>sNo</EN></U>");
  const TWideStringList languages{L"EN", L"DE"};
  TWideStringList lines;
  Doc->ExtractTexte(lines, &languages);
  // Reads the file again, so the GUID found below is one that was saved and not just held in
  // memory.
  Doc->RefreshDom();
  const std::wstring guid = Doc->ReadAttribute(L"U", L"GUID");
  CHECK(guid.size() == 32);
  // Lines follow the order of the languages passed in; a language without a text still gets its
  // line, with nothing after the last tab.
  CHECK(lines ==
        TWideStringList{L"A\\T:G\tEN\t", L"A\\T:G\tDE\tJa", L"U:" + guid + L"\tEN\tNo", L"U:" + guid + L"\tDE\t"});

  Doc->ExtractTexte(lines, nullptr);
  // Without a list, the known languages are used: 72 lines for two texts make 36 each.
  REQUIRE(lines.Count() == 72);
  CHECK(lines[71] == L"U:" + guid + L"\tUK\t");
}

TEST_CASE_FIXTURE(Document, "names that repeat on every level do not multiply a walk") {
  constexpr int kLevels = 64;
  std::string elements;
  // Each step wraps what is there in an A and sets an empty A beside it, which adds two keys per
  // level, 128 in all.
  for (int level = 0; level < kLevels; ++level) elements = "<A>" + elements + "</A><A/>";
  Open(elements);
  TWideStringList paths;
  Doc->ReadAllSubKeys(L"", paths);
  // A walk that looked children up by name would enter the first A twice on each level, and its
  // work would double 64 times over.
  CHECK(paths.Count() == 2 * kLevels);
}

}  // namespace
}  // namespace bv::test
