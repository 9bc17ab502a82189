/*
 * Single entries are extracted from ZIP archives into a destination folder, and the files written,
 * the result and the errors are checked. The archives are a sample beside the program, changed
 * copies of it, or ones built in memory with StoredZipArchive. The fixture writes the archive's
 * bytes to disk before it calls ExtractFileFromZip, which returns false for an entry that is not
 * there and throws EZipError for a damaged archive or a forbidden name. In both of those cases the
 * destination must stay untouched.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ZipExtract.h"
#include "foundation/_4Files.h"
#include "tests/support/Files.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"
#include "tests/support/ZipArchives.h"

namespace bv::test {
namespace {

struct Archive {
  // Replaces the archive file at each call but leaves Dest alone, so files from earlier calls are
  // still there when the next entry is extracted.
  bool Extract(std::wstring_view name, std::string_view archive) const {
    WriteBytes(Folder / L"書庫.zip", archive);
    return ExtractFileFromZip(Folder / L"書庫.zip", Dest, name);
  }
  bool Extract(std::wstring_view name) const { return Extract(name, Sample); }

  // Must be declared first, because Dest is initialised from it.
  const TempFolder Folder;
  const std::wstring Dest = Folder / L"出力";
  const std::string Sample = ReadBytes(BesideProgram(L"sample.zip"));
};

// Entries of one size, so that where each record lies can be worked out. 1,000 of them cross six edges of the blocks of
// 64 KiB in which the archive is read, four in the contents and two in the directory.
constexpr int kEqualEntries = 1000;
constexpr std::size_t kNameLength = 60, kContentLength = 200, kBlock = 64 * 1024;

std::string EqualEntryName(int index) {
  const std::string number = std::to_string(index);
  // The fixed parts take 16 characters and dashes fill the rest: index 7 gets 43 dashes, index 999
  // gets 41, and both names are 60 long.
  return "folder/entry" + std::string(kNameLength - 16 - number.size(), '-') + number + ".txt";
}

std::string EqualEntryContent(int index) {
  // Repeats a number that differs for each index, so content taken from a wrong entry shows. Index
  // 1 gives "7919,7919," and so on, cut at 200.
  std::string content;
  while (content.size() < kContentLength) content += std::to_string(index * 7919) + ",";
  return content.substr(0, kContentLength);
}

// The entries whose local header, name and content, or whose directory record, lie across a block's edge.
std::vector<int> EntriesAcrossEdges() {
  // A ZIP local header has 30 bytes and a directory record 46, which makes 290 bytes for an entry
  // and 106 for its record. The directory then starts at 290,000 and ends at 396,000.
  constexpr std::size_t kLocal = kZipLocalHeaderSize + kNameLength + kContentLength;
  constexpr std::size_t kRecord = kZipDirectoryRecordSize + kNameLength;
  constexpr std::size_t kDirectory = kEqualEntries * kLocal, kEnd = kDirectory + kEqualEntries * kRecord;
  std::vector<int> entries;
  for (std::size_t edge = kBlock; edge < kEnd; edge += kBlock) {
    // Division gives the index of the entry that holds the edge: 65,536 / 290 is 225, with the
    // edge 286 bytes into that entry. The edge at 327,680 lies 37,680 bytes into the directory, in
    // record 355.
    entries.push_back(static_cast<int>(edge < kDirectory ? edge / kLocal : (edge - kDirectory) / kRecord));
  }
  return entries;
}

// Sets the four bytes at `at` to `value`, least significant first.
std::string WithNumber(std::string archive, std::size_t at, std::uint32_t value) {
  // The multiplication binds before the shift and the shift before the mask, so 0xFFFFFFF0 is
  // stored as F0 FF FF FF. The archive is a copy, and the caller's stays as it was.
  for (int i = 0; i < 4; ++i) archive[at + i] = static_cast<char>(value >> 8 * i & 0xFF);
  return archive;
}

}  // namespace

TEST_CASE_FIXTURE(Archive, "an entry is extracted with its folders, over a file that is there") {
  // The lookup ignores case and takes either slash.
  CHECK(Extract(L"DOCS\\deep/long.txt"));
  const std::string content = ReadBytes(Dest + L"\\docs\\deep\\Long.txt");
  CHECK(content.size() == 200'000);
  CHECK(content.ends_with("90123456789"));

  CHECK(Extract(L"extra/fields.txt"));
  CHECK(ReadBytes(Dest + L"\\extra\\fields.txt") == "with extra fields");

  // The old content is longer than the new, so a file that was not cut to its new length would
  // show. The two dots within the name are no step to a parent folder.
  WriteBytes(Dest + L"\\日本\\語..txt", "previous content");
  CHECK(Extract(L"日本/語..txt"));
  CHECK(ReadBytes(Dest + L"\\日本\\語..txt") == "wide");
}

TEST_CASE_FIXTURE(Archive, "nothing is written for what is missing, leads outside or is damaged") {
  // A name without its folder, a folder and an empty name count as not found, which is no error.
  for (const auto* name : {L"missing.txt", L"Long.txt", L"docs/", L""}) CHECK_FALSE(Extract(name));
  // Parent steps, also with a space after the dots, rooted paths, a drive and a device name must
  // throw instead of returning false.
  for (const std::wstring_view name :
       {L"../up.txt", L"docs/../../up.txt", L".. /up.txt", L"/root.txt", L"\\back.txt", L"C:drive.txt", L"docs/NUL"}) {
    CAPTURE(name);
    CHECK_THROWS_AS(Extract(name), EZipError);
  }
  std::string wrong_crc = Sample;
  // The entry is stored unpacked, so its text can be found in the archive. One changed letter
  // makes the content disagree with its CRC.
  wrong_crc[wrong_crc.find("stored content")] = 'S';
  CHECK_THROWS_AS(Extract(L"plain/stored.txt", wrong_crc), EZipError);
  CHECK_THROWS_AS(Extract(L"plain/stored.txt", "no archive"), EZipError);
  CHECK_THROWS_AS(ExtractFileFromZip(Folder / L"missing.zip", Dest, L"a"), EZipError);
  // Not even the destination folder may be made by a call that fails.
  CHECK_FALSE(Exists(Dest));
  CHECK_FALSE(Exists(Folder / L"up.txt"));
}

TEST_CASE_FIXTURE(Archive, "an entry packed by another method is refused, and an empty archive has no entry") {
  // The entry is asked for with a slash but reported with a backslash.
  CHECK(Thrown<EZipError>([&] {
          Extract(L"packed/bzip2.txt");
        }).ends_with(L"\": packed\\bzip2.txt ist mit der Methode 12 gepackt, die nicht unterstützt wird"));
  CHECK_FALSE(Exists(Dest));

  // An end record has 22 bytes, of which the last two, added below, hold the length of the
  // comment. Length 7 fits "comment", while 8 claims a byte that is not there.
  const std::string empty = std::string("PK\x05\x06") + std::string(16, '\0');
  CHECK_FALSE(Extract(L"a.txt", empty + std::string(2, '\0')));
  CHECK_FALSE(Extract(L"a.txt", empty + std::string{'\x07', '\0'} + "comment"));
  CHECK_THROWS_AS(Extract(L"a.txt", empty + std::string{'\x08', '\0'} + "comment"), EZipError);
  // The byte after the signature belongs to the disk number, so this record names a disk other
  // than the first.
  CHECK_THROWS_AS(Extract(L"a.txt", std::string("PK\x05\x06\x01") + std::string(17, '\0')), EZipError);
  CHECK_FALSE(Exists(Dest));
}

TEST_CASE_FIXTURE(Archive, "entries across the edges of the blocks in which the archive is read, and a large entry") {
  std::vector<ZipEntry> entries;
  for (int i = 0; i < kEqualEntries; ++i) entries.push_back({EqualEntryName(i), EqualEntryContent(i)});
  const std::string archive = StoredZipArchive(entries);
  std::vector<int> picks = EntriesAcrossEdges();
  // Guards the arithmetic above: with other sizes the picks might no longer cover the six edges.
  REQUIRE(picks.size() == 6);
  picks.insert(picks.end(), {0, kEqualEntries - 1});
  for (const int i : picks) {
    CAPTURE(i);
    const std::wstring name = AnsiToWide(EqualEntryName(i));
    REQUIRE(Extract(name, archive));
    CHECK(ReadBytes(Dest + L"\\" + name) == EqualEntryContent(i));
  }

  std::string large;
  // At least 196,608 bytes, so the content spans several blocks, and the rising numbers reveal a
  // block that is lost or out of place.
  for (int i = 0; large.size() < 3 * kBlock; ++i) large += std::to_string(i) + " ";
  const std::string beside_large = StoredZipArchive({{"small.txt", "small"}, {"large.txt", large}, {"after.txt", "a"}});
  for (const auto& [name, content] : {std::pair{L"large.txt", large}, {L"after.txt", "a"}}) {
    REQUIRE(Extract(name, beside_large));
    CHECK(ReadBytes(Dest + L"\\" + name) == content);
  }
}

TEST_CASE_FIXTURE(Archive, "the end record is looked for as far back as before, and places beyond the end are damage") {
  const std::string entry = "only.txt", content = "only content";
  const std::string plain = StoredZipArchive({{entry, content}});
  // Holds because this archive has no comment, which leaves the end record as its last bytes.
  const std::size_t end_record = plain.size() - kZipEndRecordSize;
  // Places within the ZIP records: where the end record keeps the start of the directory, and a
  // directory record the start of its local header.
  constexpr std::size_t kDirectoryOffsetInEnd = 16, kLocalOffsetInRecord = 42;
  // One entry precedes the directory, which therefore starts at 30 + 8 + 12 = 50.
  const std::size_t directory = kZipLocalHeaderSize + entry.size() + content.size();
  // So close to the 32-bit limit that adding 16 wraps round to zero; a bounds check on such a sum
  // would pass.
  constexpr std::uint32_t kBeyondTheEnd = 0xFFFFFFF0;
  // A comment of 65,513 bytes puts the end record 65,535 bytes before the end, the furthest at
  // which it is found. When the comment itself holds an end record, that later one counts, and it
  // knows no entries.
  const struct {
    const char* what;
    std::string archive;
    std::wstring result;  // "extracted", "false" or the end of the message
  } cases[] = {
      {"a comment as long as the reader looks back", StoredZipArchive({{entry, content}}, std::string(65'513, 'c')),
       L"extracted"},
      {"a comment that holds an end record of no entries",
       StoredZipArchive({{entry, content}}, "PK\x05\x06" + std::string(40'000, '\0')), L"false"},
      {"a comment one byte longer", StoredZipArchive({{entry, content}}, std::string(65'514, 'c')), L"kein ZIP-Archiv"},
      {"the longest comment", StoredZipArchive({{entry, content}}, std::string(65'535, 'c')), L"kein ZIP-Archiv"},
      {"the directory beyond the end", WithNumber(plain, end_record + kDirectoryOffsetInEnd, kBeyondTheEnd),
       L"kein ZIP-Archiv"},
      {"an entry beyond the end", WithNumber(plain, directory + kLocalOffsetInRecord, kBeyondTheEnd),
       L"Die Daten sind beschädigt"},
  };
  int index = 0;
  for (const auto& [what, archive, result] : cases) {
    CAPTURE(what);
    // A folder for each case, so that its existence tells about this case alone.
    const std::wstring dest = Folder / (L"case" + std::to_wstring(++index));
    WriteBytes(Folder / L"書庫.zip", archive);
    std::wstring got;
    try {
      got = ExtractFileFromZip(Folder / L"書庫.zip", dest, AnsiToWide(entry)) ? L"extracted" : L"false";
    } catch (const EZipError& error) {
      got = AnsiToWide(error.what());
    }
    CHECK(got.ends_with(result));
    CHECK(Exists(dest) == (result == L"extracted"));
    if (result == L"extracted") CHECK(ReadBytes(dest + L"\\only.txt") == content);
  }
}

TEST_CASE_FIXTURE(Archive, "a damaged archive gives the whole entry or nothing") {
  REQUIRE(Extract(L"docs/deep/Long.txt"));
  const std::uint32_t crc = FileCrc32(Dest + L"\\docs\\deep\\Long.txt");
  FeedDamaged(Sample, [&](std::string_view archive) { Extract(L"docs/deep/Long.txt", archive); });
  // Damaged archives were extracted over the good file, so a failed attempt must leave the earlier
  // content in place.
  CHECK(FileCrc32(Dest + L"\\docs\\deep\\Long.txt") == crc);
}

}  // namespace bv::test
