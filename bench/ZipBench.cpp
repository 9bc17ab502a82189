#include <string>
#include <vector>

#include "bench/Bench.h"
#include "foundation/ZipExtract.h"
#include "tests/support/Files.h"
#include "tests/support/ZipArchives.h"

namespace bv::bench {
namespace {

// Like the drawings of a catalogue: a folder, a numbered name and a small file.
std::string DrawingName(int number) {
  const std::string digits = std::to_string(number);
  return "drawings/d" + std::string(6 - digits.size(), '0') + digits + ".dwg";
}

std::string StoredDrawings(int count) {
  std::vector<test::ZipEntry> entries;
  for (int number = 0; number < count; ++number) {
    entries.push_back({DrawingName(number), "drawing " + std::to_string(number)});
  }
  return test::StoredZipArchive(entries);
}

}  // namespace

TEST_CASE("extract the last entry of a large zip archive") {
  constexpr int kEntries = 10'000, kTurns = 3;
  // Finding the entry walks through 10,000 directory records, which come from memory. Read from the file a few bytes at
  // a time, they took some 850 times as long as the reference.
  constexpr double kLimit = 50;
  const test::TempFolder folder;
  const std::wstring large = folder / L"large.zip", single = folder / L"single.zip", dest = folder / L"out";
  test::WriteBytes(large, StoredDrawings(kEntries));
  test::WriteBytes(single, StoredDrawings(1));
  const std::wstring last = AnsiToWide(DrawingName(kEntries - 1)), only = AnsiToWide(DrawingName(0));

  const auto [large_time, single_time] =
      BestTimesInTurns(kTurns, {[&] { CHECK(ExtractFileFromZip(large, dest, last)); }},
                       {[&] { CHECK(ExtractFileFromZip(single, dest, only)); }});
  Report("extract the last of 10,000 zip entries", "the only entry of a one-entry archive", large_time, single_time,
         kLimit);
}

}  // namespace bv::bench
