/*
 * Tests the INI classes on real files: loading under different options, looking up keys and
 * sections, refusing writes that would not read back, keeping lines that cannot be decoded, and
 * flushing. The fixture gives each test a temporary folder, one file and one TBiggerIniFile.
 * Changes are made in memory and reach the disk at a flush or when the object ends, so the tests
 * check both the lines held and the bytes written. Line ends tell the two states apart: test data
 * uses a bare line feed in many places, while a written file has a carriage return before it.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/BVBigIni.h"
#include "foundation/CommaSeparatedInfo.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "tests/support/Files.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

struct IniFile {
  void Load(std::string_view bytes) {
    // The object is detached from the file before its bytes change, and the second SetFileName
    // then loads them anew. Options set by the test stay in force.
    Ini.SetFileName(L"");
    WriteBytes(Name, bytes);
    Ini.SetFileName(Name);
  }
  TWideStringList Lines(std::wstring_view section) {
    TWideStringList lines;
    Ini.ReadSectionValues(section, lines);
    return lines;
  }
  std::string Flushed() {
    Ini.UpdateFile();
    return ReadBytes(Name);
  }

  const TempFolder Folder;
  const std::wstring Name = Folder / L"test.ini";
  // Declared last and so destroyed first: a flush at the end of its life still finds the folder.
  TBiggerIniFile Ini;
};

// Counts the reads, so that a numbered list read to a damaged count fails a test instead of running out of memory.
struct CountingIni : TBiggerIniFile {
  using TBiggerIniFile::TBiggerIniFile;
  std::wstring ReadString(std::wstring_view section, std::wstring_view key, std::wstring_view value) override {
    // ReadNumberedList gets its entries through this virtual method, so a runaway count stops at
    // the 101st read.
    if (++Reads > kMostReads) throw std::runtime_error("read beyond what the file holds");
    return TBiggerIniFile::ReadString(section, key, value);
  }
  static constexpr int kMostReads = 100;
  int Reads = 0;
};

}  // namespace

TEST_CASE_FIXTURE(IniFile, "the options shape the lines that are loaded") {
  // "early=1" stands before any section and is dropped, as are the empty line and the lone
  // end-of-file character. "[T] " has a blank after its bracket, so it is a plain line of S until
  // trailing blanks are trimmed.
  constexpr std::string_view kFile = "early=1\n[S]\n;c=1\na \t= 1 \n = 2\nq='x'\nr=\"\nm=\"x'\n\x1A\n\n[T] \n";
  Load(kFile);
  CHECK(Lines(L"s") == TWideStringList{L";c=1", L"a \t= 1 ", L" = 2", L"q='x'", L"r=\"", L"m=\"x'", L"[T] "});
  // Without trimming the key is "a", a blank and a tab, so "a" alone is not found.
  CHECK(Ini.ReadString(L"S", L"a", L"none") == L"none");

  // The options act while a file is loaded, which is why it has to be loaded again afterwards.
  Ini.SemicolonComments = Ini.TrimAroundEquals = Ini.StripValueQuotes = true;
  Ini.TrimTrailingBlanks = Ini.DropLinesWithoutEquals = true;
  Load(kFile);
  // Quotes go only as a matching pair around the value: 'x' loses them, while a single quote or
  // two different ones stay.
  CHECK(Lines(L"s") == TWideStringList{L"a=1", L"= 2", L"q=x", L"r=\"", L"m=\"x'"});
  CHECK(Ini.ReadString(L"S", L"A", L"none") == L"1");
  CHECK(Ini.ValueExists(L"s", L"a"));
  // ValueExists distinguishes case, unlike ReadString just above.
  CHECK_FALSE(Ini.ValueExists(L"s", L"A"));
}

TEST_CASE_FIXTURE(IniFile, "the first line with a key is the one found, through every change") {
  Load("[S]\nk=1\nK=2\nz=a=b\n");
  CHECK(Ini.ReadString(L"S", L"z", L"") == L"a=b");
  CHECK(Ini.ReadString(L"S", L"K", L"") == L"1");
  // Removes only the first matching line, "k=1", which uncovers "K=2" for the next read.
  Ini.DeleteKey(L"S", L"K");
  CHECK(Ini.ReadString(L"S", L"k", L"") == L"2");
  CHECK(Ini.ReadString(L"S", L"new", L"none") == L"none");
  Ini.WriteString(L"S", L"new", L"3");
  // Overwrites the line "new=3" where it stands, and its key takes the new spelling.
  Ini.WriteString(L"S", L"NEW", L"4");
  // A renamed key moves to the end of its section, hence "renamed=2" as the last line below.
  Ini.RenameKey(L"S", L"k", L"renamed");
  // A new name that differs only in case, or is empty, changes nothing.
  Ini.RenameKey(L"S", L"z", L"Z");
  Ini.RenameKey(L"S", L"z", L"");
  Ini.RenameSection(L"s", L"T");
  CHECK(Lines(L"T") == TWideStringList{L"z=a=b", L"NEW=4", L"renamed=2"});
  Ini.WriteSectionValues(L"T", {L"renamed=5"});
  CHECK(Ini.ReadInteger(L"T", L"renamed", 0) == 5);
  // An empty key with an empty value deletes the whole section.
  Ini.WriteString(L"T", L"", L"");
  CHECK_FALSE(Ini.SectionExists(L"T"));
}

TEST_CASE_FIXTURE(IniFile, "a write reads back after a flush and a fresh load, however odd its names") {
  // Each row tempts the loader to take a line for something else. "[=]x" starts like a section but
  // does not end like one, and the end-of-file character is dropped only when it stands alone on
  // its line.
  const struct {
    std::wstring_view Section, Key, Value;
  } cases[] = {
      {L"a]b", L"k", L"v"},  {L"[x]", L"k", L"v"},     {L"", L"k", L""},      {L"S", L"[k", L"v"},
      {L"S", L"k]", L"[v]"}, {L"S", L";k", L"v"},      {L"S", L"k", L"a=b"},  {L"S", L" k\t", L" v "},
      {L"S", L"[", L"]x"},   {L"S", L"\x1A", L"\x1A"}, {L"\x1A", L"k", L"v"}, {L"S", L"k", L"\uFEFF\xDC00"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Section);
    CAPTURE(c.Key);
    Load("");
    Ini.WriteString(c.Section, c.Key, c.Value);
    // UTF-16 can hold characters that an 8-bit file cannot, even the unpaired surrogate in the
    // last row.
    Ini.ForceUnicode = true;
    Ini.FlushFile();
    TBigIniFile fresh(Name);
    CHECK(fresh.ReadString(c.Section, c.Key, L"none") == c.Value);
    TWideStringList names;
    fresh.ReadSections(names);
    // Finding exactly one section proves that no key or value was read as a header.
    CHECK(names == TWideStringList{c.Section});
  }
}

TEST_CASE_FIXTURE(IniFile, "a write that a line of the file cannot hold throws and changes nothing") {
  TFont font;
  // The line break sits in the font's name, so WriteFont has to check the text it builds as
  // WriteString does.
  font.SetName(L"Arial\r\n[T]");
  const struct {
    std::function<void(TBiggerIniFile&)> Write;
    std::wstring_view Message;
  } cases[] = {
      {[](auto& ini) { ini.WriteString(L"S", L"k", L"one\r\n[T]\r\nx=2"); },
       L"Der Wert des Schlüssels \"k\" im Abschnitt \"S\" enthält einen Zeilenumbruch"},
      {[](auto& ini) { ini.WriteString(L"S", L"a=b", L"v"); },
       L"Der Schlüssel \"a=b\" im Abschnitt \"S\" enthält \"=\""},
      {[](auto& ini) { ini.WriteString(L"S\r\n[T]", L"k", L"v"); },
       L"Der Name des Abschnitts \"S\\r\\n[T]\" enthält einen Zeilenumbruch"},
      {[](auto& ini) { ini.WriteInteger(L"S", std::wstring_view(L"k\0x", 3), 1); },
       L"Der Schlüssel \"k\\0x\" im Abschnitt \"S\" enthält ein Nullzeichen"},
      {[](auto& ini) { ini.WriteString(L"S", L"k", L"a\rb"); },
       L"Der Wert des Schlüssels \"k\" im Abschnitt \"S\" enthält einen Zeilenumbruch"},
      {[](auto& ini) { ini.WriteString(L"S", L"[a", L"b]"); },
       L"Der Schlüssel \"[a\" im Abschnitt \"S\" beginnt mit \"[\" und sein Wert endet mit \"]\": die Zeile würde "
       L"als Beginn eines Abschnitts gelesen"},
      {[&font](auto& ini) { ini.WriteFont(L"S", L"font", font); },
       L"Der Wert des Schlüssels \"font\" im Abschnitt \"S\" enthält einen Zeilenumbruch"},
      {[](auto& ini) {
         // The first entry is valid and the second is not. Everything must be checked before
         // anything is written, or "Item0=x" would stay behind.
         ini.WriteNumberedList(L"S", {L"x", L"y\n"}, L"Item", 0, false);
       },
       L"Der Wert des Schlüssels \"Item1\" im Abschnitt \"S\" enthält einen Zeilenumbruch"},
      {[](auto& ini) { ini.WriteNumberedList(L"S", {L"x"}, L"a=", 0, true); },
       L"Der Schlüssel \"a=Count\" im Abschnitt \"S\" enthält \"=\""},
      {[](auto& ini) { ini.RenameKey(L"S", L"k", L"k=2"); }, L"Der Schlüssel \"k=2\" im Abschnitt \"S\" enthält \"=\""},
      {[](auto& ini) { ini.RenameSection(L"s", L"T\n"); },
       L"Der Name des Abschnitts \"T\\n\" enthält einen Zeilenumbruch"},
      {[](auto& ini) {
         // Lines are counted from 1 in the message, and here too the valid first line must not be
         // written.
         ini.WriteSectionValues(L"S", {L"k=1", L"a\nb=2"});
       },
       L"Die Zeile 2 für den Abschnitt \"S\" enthält einen Zeilenumbruch"},
      {[](auto& ini) {
         ini.WriteSectionValues(L"S", {L"k=1", L""});
       },
       L"Die Zeile 2 für den Abschnitt \"S\" ist leer und würde beim Lesen übergangen"},
      {[](auto& ini) { ini.WriteSectionValues(L"S", {L"\x1A"}); },
       L"Die Zeile 1 für den Abschnitt \"S\" ist das Dateiendezeichen und würde beim Lesen übergangen"},
      {[](auto& ini) { ini.WriteSectionValues(L"T", {L"[U]"}); },
       L"Die Zeile 1 für den Abschnitt \"T\" beginnt mit \"[\" und endet mit \"]\": sie würde als Beginn eines "
       L"Abschnitts gelesen"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Message);
    // A fresh load for each row, so a write that wrongly got through cannot affect the next one.
    Load("[S]\nk=1\n");
    CHECK(Thrown<EConvertError>([&] { c.Write(Ini); }) == c.Message);
    CHECK_FALSE(Ini.Modified);
    TWideStringList names;
    Ini.ReadSections(names);
    CHECK(names == TWideStringList{L"S"});
    CHECK(Lines(L"S") == TWideStringList{L"k=1"});
  }
  // What the load's options make of a line stays the caller's choice.
  Load("[S]\n");
  // With SemicolonComments this line would vanish at the next load, and with blanks trimmed " [U]
  // " would start a section. The write accepts both all the same.
  Ini.WriteString(L"S", L";k", L"v");
  Ini.WriteSectionValues(L"T", {L"x", L";y", L" [U] "});
  CHECK(Flushed() == "[S]\r\n;k=v\r\n\r\n[T]\r\nx\r\n;y\r\n [U] \r\n");
}

TEST_CASE_FIXTURE(IniFile, "a line that is not UTF-8 reads as missing and is written back in its place") {
  // The byte C3 begins a two-byte character that never ends, so that line is not valid UTF-8, nor
  // are the lines with E4 and FC.
  Load("\xEF\xBB\xBF[S]\r\na=1\r\nbad=\xC3\r\nk=1\r\n[T]\r\n\xE4\r\n[U]\r\nu=1\r\n\xFC=\r\n");
  CHECK(Lines(L"S") == TWideStringList{L"a=1", L"k=1"});
  CHECK(Ini.ReadString(L"S", L"bad", L"none") == L"none");
  CHECK(Lines(L"T") == TWideStringList{});
  Ini.DeleteKey(L"S", L"a");
  Ini.WriteString(L"S", L"k", L"2");
  // The new lines replace "u=1", but the undecodable line keeps its place as the second one, so it
  // ends up between "x=1" and "y=2".
  Ini.WriteSectionValues(L"U", {L"x=1", L"y=2"});
  // The file is now written as UTF-16, and each byte that could not be decoded appears as a single
  // character.
  CHECK(Flushed() == BytesOf(L"\uFEFF[S]\r\nbad=Ã\r\nk=2\r\n\r\n[T]\r\nä\r\n\r\n[U]\r\nx=1\r\nü=\r\ny=2\r\n"));

  // Into an 8-bit file it goes as it was read.
  const std::wstring other = Folder / L"other.ini";
  WriteBytes(other, "[V]\nv=\xE4\n");
  Load("\xEF\xBB\xBF[S]\nbad=\xC3\n;\xC3\nk=1\n");
  // This file has no byte order mark, and loading it makes the next flush write 8-bit text. The
  // section S from the first file is kept.
  Ini.LoadFromFile(other);
  Ini.WriteString(L"S", L"k", L"2");
  CHECK(Flushed() == "[S]\r\nbad=\xC3\r\n;\xC3\r\nk=2\r\n\r\n[V]\r\nv=\xE4\r\n");

  // The options that drop lines drop it too.
  Ini.SemicolonComments = Ini.DropLinesWithoutEquals = true;
  Load("\xEF\xBB\xBF[S]\nbad=\xC3\n;\xC3=\n\xC3\nk=1\n");
  Ini.WriteString(L"S", L"k", L"2");
  // "bad=" has an equals sign and stays. The line that starts with a semicolon and the one without
  // an equals sign are dropped, though neither can be decoded.
  CHECK(Flushed() == BytesOf(L"\uFEFF[S]\r\nbad=Ã\r\nk=2\r\n"));
}

TEST_CASE_FIXTURE(IniFile, "sections that share a name are found from where the last search ended") {
  Load("[A]\nk=1\n[B]\nk=2\n[C]\nk=3\n");
  // Makes two sections whose names differ only in case, at the first and the third place.
  Ini.RenameSection(L"C", L"a");
  CHECK(Ini.ReadString(L"A", L"k", L"") == L"1");
  CHECK(Ini.ReadString(L"B", L"k", L"") == L"2");
  // The read of B left the search at the second section. Going on from there, it meets the renamed
  // section before the first one, and the next read stays on it.
  CHECK(Ini.ReadString(L"A", L"k", L"") == L"3");
  CHECK(Ini.ReadString(L"a", L"k", L"") == L"3");
  Ini.WriteString(L"B", L"k", L"4");
  // The write to B sets the starting point for this one, so 5 goes to the renamed section and the
  // first keeps 1.
  Ini.WriteString(L"A", L"k", L"5");
  CHECK(Lines(L"a") == TWideStringList{L"k=5"});
  // The last hit of the other search was the renamed section.
  Ini.EraseSection(L"A");
  CHECK(Ini.ReadString(L"A", L"k", L"") == L"1");
  Ini.EraseSection(L"A");
  CHECK_FALSE(Ini.SectionExists(L"a"));
  CHECK(Ini.ReadString(L"B", L"k", L"") == L"4");
}

// A key's lines are found as a search of every line would find them, through changes that delete and rewrite many.
TEST_CASE_FIXTURE(IniFile, "the key lookups agree with a search of the lines through long runs of changes") {
  // A fixed seed makes a failing run repeatable.
  std::mt19937 random(25);
  const std::wstring_view spellings[] = {L"k", L"K", L"key", L"KEY", L"Key", L"x"};
  std::vector<std::wstring> model;  // the section's lines, at first with keys on several lines
  const auto key_of = [](const std::wstring& line) { return line.substr(0, line.find(L'=')); };
  // The reference answer: a plain search from the top that ignores case, as ReadString does.
  const auto first_of = [&](std::wstring_view key) {
    for (std::size_t i = 0; i < model.size(); ++i) {
      if (SameText(key_of(model[i]), key)) return static_cast<int>(i);
    }
    return -1;
  };
  std::string file = "[S]\n";
  for (int i = 0; i < 60; ++i) {
    // Some keys occur twice if case is ignored: i = 20 gives "key0" and i = 40 gives "Key0". That
    // puts later lines behind the first one to be uncovered by deletions.
    model.push_back(std::wstring(spellings[i % 6]) + std::to_wstring(i % 20) + L"=" + std::to_wstring(i));
    file += WideToAnsi(model.back()) + "\n";
  }
  Load(file);
  for (int step = 0; step < 4000; ++step) {
    std::wstring key(spellings[random() % std::size(spellings)]);
    // Numbers run to 39 while the file starts with 0 to 19, so many steps meet a key that is not
    // there yet.
    key += std::to_wstring(random() % 40);
    const int first = first_of(key);
    switch (random() % 4) {
      case 0:
      case 1: {
        const std::wstring line = key + L"=" + std::to_wstring(step);
        if (first < 0) {
          model.push_back(line);
        } else {
          // The whole line is replaced, since a write also changes the spelling of the key.
          model[first] = line;
        }
        Ini.WriteString(L"S", key, std::to_wstring(step));
        break;
      }
      case 2:
        // Only the first match goes; another line with this key then becomes the one found.
        if (first >= 0) model.erase(model.begin() + first);
        Ini.DeleteKey(L"S", key);
        break;
      default:
        // The line found may spell its key differently but at the same length, so cutting off the
        // key and the equals sign leaves the value.
        CHECK(Ini.ReadString(L"S", key, L"none") == (first < 0 ? L"none" : model[first].substr(key.size() + 1)));
        // This looks for the exact spelling on any line, not just on the first that matches
        // without regard to case.
        CHECK(Ini.ValueExists(L"S", key) ==
              std::ranges::any_of(model, [&](auto& line) { return key_of(line) == key; }));
    }
    // The full comparison also covers the order of the lines, which single reads do not show.
    if (step % 500 == 0) {
      TWideStringList lines;
      for (const std::wstring& line : model) lines.Add(line);
      REQUIRE(Lines(L"S") == lines);
    }
  }
}

TEST_CASE_FIXTURE(IniFile, "one of several sections of a name survives") {
  WriteBytes(Name, "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n[A]\nk=4\n");
  TWideStringList names;
  SUBCASE("the first") {
    Ini.LoadFromFile(Name);
    Ini.ReadSections(names);
    // Without a handler the first section wins and the later ones are dropped.
    CHECK(names == TWideStringList{L"A", L"B"});
    CHECK(Lines(L"A") == TWideStringList{L"k=1"});
  }
  SUBCASE("the one that the handler chooses") {
    Ini.OnDuplicateSection = [](std::wstring_view, TWideStringList& first, TWideStringList& second) {
      for (const std::wstring& line : first) second.Add(line);
      // Returning false keeps the second section. It is then the first one of the next call: "k=3"
      // gains "k=1", and "k=4" gains both. The survivor stands where the last one stood, so B
      // comes before A.
      return false;
    };
    Ini.LoadFromFile(Name);
    Ini.ReadSections(names);
    CHECK(names == TWideStringList{L"B", L"A"});
    CHECK(Lines(L"A") == TWideStringList{L"k=4", L"k=3", L"k=1"});
  }
  CHECK(Ini.Modified);
}

TEST_CASE("a file with sections of one name is cleaned on disk at the next flush, however it was loaded") {
  const TempFolder folder;
  const std::wstring name = folder / L"test.ini";
  constexpr std::string_view kDuplicates = "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n";
  constexpr std::string_view kCleaned = "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n";
  constexpr std::string_view kClean = "[A]\nk=1\n[B]\nk=2\n";
  const struct {
    bool ByConstructor;
    std::string_view File, Written;
  } cases[] = {
      {true, kDuplicates, kCleaned},
      {false, kDuplicates, kCleaned},
      {true, kClean, kClean},
      {false, kClean, kClean},
  };
  for (const auto& c : cases) {
    CAPTURE(c.ByConstructor);
    CAPTURE(c.File);
    WriteBytes(name, c.File);
    const bool cleaned = c.File != c.Written;
    if (c.ByConstructor) {
      // No explicit flush here: the cleaned file is written when the object ends, before the bytes
      // are read below.
      const TBigIniFile ini(name);
      CHECK(ini.Modified == cleaned);
    } else {
      TBigIniFile ini;
      ini.SetFileName(name);
      CHECK(ini.Modified == cleaned);
      ini.FlushFile();
    }
    CHECK(ReadBytes(name) == c.Written);
  }
}

TEST_CASE_FIXTURE(IniFile, "typed values") {
  Load("[S]\na=0x1F\nb=0X1f\nc=$10\nd=12abc\ne=-7\n");
  // "0x" and "$" both mark hexadecimal numbers. "12abc" is no number and gives the default, as
  // does the missing key "f".
  for (const auto& [key, value] : {std::pair{L"a", 31}, {L"b", 31}, {L"c", 16}, {L"d", 99}, {L"e", -7}, {L"f", 99}}) {
    CHECK(Ini.ReadInteger(L"S", key, 99) == value);
  }
  CHECK(Ini.ReadBool(L"S", L"e", false));
  // ReadHex expects bare digits, so "12abc" is valid here while "$10" throws. Only a missing key
  // gives the default.
  CHECK(Ini.ReadHex(L"S", L"d", 0) == 0x12ABC);
  CHECK(Ini.ReadHex(L"S", L"f", -2) == -2);
  CHECK_THROWS_AS(Ini.ReadHex(L"S", L"c", 0), EConvertError);
  CHECK(Ini.ReadFloat(L"S", L"d", 1.5) == 1.5);
  CHECK(Ini.ReadDate(L"S", L"d", 1.5) == 1.5);

  Ini.WriteHex(L"T", L"hex", 0xAB);
  Ini.WriteBoolDef(L"T", L"kept", true, false);
  Ini.WriteBool(L"T", L"dropped", true);
  // A value equal to its default is not stored, and a line already there is removed.
  Ini.WriteBoolDef(L"T", L"dropped", false, false);
  CHECK(Lines(L"T") == TWideStringList{L"hex=000000AB", L"kept=1"});

  Ini.WriteFloat(L"U", L"float", 0.25);
  Ini.WriteDate(L"U", L"date", 45000.75);
  Ini.WriteTime(L"U", L"time", 45000.75);
  Ini.WriteDateTime(L"U", L"both", 45000.75);
  CHECK(Ini.ReadFloat(L"U", L"float", 0) == 0.25);
  // A date keeps the whole days and a time only the fraction: 45000.75 is split into 45000 and
  // 0.75.
  CHECK(Ini.ReadDate(L"U", L"date", 0) == 45000);
  CHECK(Ini.ReadTime(L"U", L"time", 0) == 0.75);
  CHECK(Ini.ReadDateTime(L"U", L"both", 0) == 45000.75);
}

TEST_CASE_FIXTURE(IniFile, "a file is written only after a change, and UTF-8 comes back as UTF-16") {
  Load("[Empty]\n[S]\nk=\xE4\n");
  // Writing the value that is already there is no change, so even the empty section and the line
  // ends survive the flush.
  Ini.WriteString(L"S", L"k", L"ä");
  CHECK(Flushed() == "[Empty]\n[S]\nk=\xE4\n");
  Ini.WriteInteger(L"T", L"n", 1);
  // A real change rewrites the whole file, which drops the empty section and puts a blank line
  // between the others.
  CHECK(Flushed() == "[S]\r\nk=\xE4\r\n\r\n[T]\r\nn=1\r\n");

  Load("\xEF\xBB\xBF[S]\nk=\xC3\xA4");
  Ini.WriteString(L"S", L"l", L"日");
  // Three empty texts write the pending changes to disk, so the bytes can be read without another
  // flush.
  Ini.WriteString(L"", L"", L"");
  CHECK(ReadBytes(Name) == BytesOf(L"\uFEFF[S]\r\nk=ä\r\nl=日\r\n"));

  // The temporary object writes its file as it is destroyed at the end of this statement.
  TBigIniFile(Folder / L"new.ini", true).WriteBool(L"S", L"b", false);
  CHECK(ReadBytes(Folder / L"new.ini") == BytesOf(L"\uFEFF[S]\r\nb=0\r\n"));
}

TEST_CASE_FIXTURE(IniFile, "a file that is held by someone else loses nothing") {
  Load("[S]\nk=1");
  SUBCASE("while flushing") {
    Ini.WriteInteger(L"S", L"k", 2);
    {
      const TFileStream held(Name, FileMode::Read);
      CHECK_THROWS_AS(Ini.FlushFile(), EStreamError);
      // The temporary object cannot write the held file either, but its destructor must not throw.
      // Its value 3 is lost.
      CHECK_NOTHROW(TBigIniFile(Name).WriteInteger(L"S", L"k", 3));
    }
    CHECK(ReadBytes(Name) == "[S]\nk=1");
    // The failed flush kept the change in memory, so it can be written once the file is free.
    CHECK(Flushed() == "[S]\r\nk=2\r\n");
  }
  SUBCASE("while loading") {
    {
      // Share mode 0 shuts out every other open, even one for reading.
      const UniqueHandle held(CreateFileW(Name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
      CHECK_THROWS_AS(Ini.SetFileName(Name), EFOpenError);
    }
    Ini.WriteInteger(L"T", L"k", 2);
    // After a failed load the object must not write to that file, or it would overwrite content it
    // has never read.
    CHECK(Flushed() == "[S]\nk=1");
  }
}

TEST_CASE_FIXTURE(IniFile, "numbered lists") {
  Load("[S]\nFileCount=2000000000\nFILE1=a\nFile3=c\nFile03=other\nName1=other\n");
  Ini.WriteNumberedList(L"S", {L"x", L"y"}, L"File", 1, true);
  // "FILE1" and "File3" belong to the old list and go, whatever their case. "File03" is not how a
  // number is written and "Name1" has another prefix, so both stay. The count keeps its place and
  // the new entries follow at the end.
  CHECK(Lines(L"S") == TWideStringList{L"FileCount=2", L"File03=other", L"Name1=other", L"File1=x", L"File2=y"});
  Ini.FlushFile();
  Ini.WriteNumberedList(L"S", {L"x", L"y"}, L"File", 1, true);
  // Writing the same list again must not count as a change, though it would mean replacing the
  // same lines.
  CHECK_FALSE(Ini.Modified);
  Ini.WriteNumberedList(L"S", {L"x", L"z"}, L"File", 1, true);
  CHECK(Ini.Modified);

  Ini.WriteInteger(L"S", L"Count", 2);
  TWideStringList list{L"before"};
  // The last argument chooses between "FileCount" and plain "Count"; here it is "Count", 2. File0
  // is missing and gives "none", File1 gives "x", and both are added after what the list already
  // holds.
  Ini.ReadNumberedList(L"S", list, L"none", L"File", 0, false);
  CHECK(list == TWideStringList{L"before", L"none", L"x"});
}

TEST_CASE_FIXTURE(IniFile, "a numbered list reads no more entries than its section can hold") {
  // The count is a limit, not a promise. Reading stops at it, or at the larger of the number of
  // lines in the section and the place after the highest entry. With Count=5, Item1 and Item3,
  // three lines and highest place 4 give four entries. An entry far beyond the number of lines,
  // such as Item33 among three, does not extend the list.
  const struct {
    std::string_view File;
    TWideStringList Read;
  } cases[] = {
      {"[S]\nCount=3\nItem0=a\nItem2=c\nother=1\n", {L"a", L"-", L"c"}},
      {"[S]\nItem1=b\nCount=2\n", {L"-", L"b"}},
      {"[S]\nCount=2147483647\nItem0=a\n", {L"a", L"-"}},
      {"[S]\nCount=5\nItem1=b\nItem3=d\n", {L"-", L"b", L"-", L"d"}},
      {"[S]\nCount=2147483647\nItem5=f\n", {L"-", L"-", L"-", L"-", L"-", L"f"}},
      {"[S]\nCount=-1\nItem0=a\n", {}},
      {"[S]\nCount=1\n[T]\nItem0=a\n", {L"-"}},
      {"[S]\nCount=6\nItem0=a\nItem1=b\nItem5=f\n", {L"a", L"b", L"-", L"-", L"-", L"f"}},
      // One short line must not make a list that is far longer than the file.
      {"[S]\nCount=2147483647\nItem2147483646=x\n", {L"-", L"-"}},
      {"[S]\nCount=99\nItem0=a\nItem33=x\n", {L"a", L"-", L"-"}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.File);
    WriteBytes(Name, c.File);
    CountingIni ini(Name);
    TWideStringList list;
    ini.ReadNumberedList(L"S", list, L"-", L"Item", 0, false);
    CHECK(list == c.Read);
  }
}

TEST_CASE_FIXTURE(IniFile, "fonts") {
  Load("[S]\nfont=\"Courier New\",11,1,,,1,clRed,238,2\nshort=Arial,9,,,,,0,0\n");
  TFont font;
  // This line has eight elements instead of nine. The font must stay untouched, so nothing may be
  // applied before all elements are read.
  CHECK_THROWS_AS(Ini.ReadFont(L"S", L"short", font), EListError);
  CHECK(font == TFont());
  CHECK(Ini.ReadFont(L"S", L"font", font).Name() == L"Courier New");
  // Bold comes from the third element and strike-out from the sixth; the two empty ones between
  // them leave their styles off.
  CHECK(font.Style() == TFontStyles{fsBold, fsStrikeOut});
  CHECK(font.Pitch() == fpFixed);
  Ini.WriteFont(L"S", L"font", font);
  // The written text equals the one that was read, quotes and empty elements included, so nothing
  // counts as changed.
  CHECK_FALSE(Ini.Modified);
}

TEST_CASE("comma-separated elements") {
  const struct {
    std::wstring_view Read, Written;
    TWideStringList Elements;
  } cases[] = {
      {L" ", L"", {}},
      {L"\"\"", L"\"\"", {L""}},
      {L",a,,", L",a,,", {L"", L"a", L"", L""}},
      {L"a b , c", L"a,b,c", {L"a", L"b", L"c"}},
      {L"\"a,\"\"b\",\"open ", L"\"a,\"\"b\",\"open \"", {L"a,\"b", L"open "}},
  };
  TCommaSeparatedInfo info;
  for (const auto& c : cases) {
    info.SetText(c.Read);
    CHECK(info.Elements == c.Elements);
    CHECK(info.GetText() == c.Written);
  }

  info.SetText(L"10,$00000010,clBlue,nonsense");
  // Colour digits are read as hexadecimal even without a "$", so "10" means 0x10.
  CHECK(info.GetColor(0) == RgbColor(0x10));
  CHECK(info.GetColor(1) == RgbColor(0x10));
  CHECK(info.GetColor(2) == clBlue);
  // A text that names no colour gives black, and one that is no number gives -1.
  CHECK(info.GetColor(3) == clBlack);
  CHECK(info.GetInt(3) == -1);
}

TEST_CASE_FIXTURE(IniFile, "damaged INI files") {
  Ini.SemicolonComments = Ini.TrimAroundEquals = Ini.StripValueQuotes = Ini.TrimTrailingBlanks = true;
  // The sample combines a byte order mark, a comment, quoted values, a doubled quote in a font
  // name, a date and a repeated section, so that damage can reach each of the parsers called
  // below.
  FeedDamaged("\xEF\xBB\xBF[S]\r\n;c\r\nn = '0x1F'\r\nfont=\"A \"\"B\",8,1,,,,clRed,1,0\r\nd=1/2/2003 4:05\r\n[s]\r\n",
              [&](std::string_view bytes) {
                Load(bytes);
                Ini.ReadInteger(L"S", L"n", 0);
                Ini.ReadDateTime(L"S", L"d", 0);
                TFont font;
                Ini.ReadFont(L"S", L"font", font);
              });
}

}  // namespace bv::test
