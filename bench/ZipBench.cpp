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

  // An extraction waits for Wine's server many times, and the one-entry archive's took a millisecond or two, as the
  // server answered: a run takes several, so that each side is the mean of both.
  constexpr int kExtractionsPerRun = 10;
  const auto extracting = [&](const std::wstring& archive, const std::wstring& entry) {
    return Timed{[&] {
      for (int extraction = 0; extraction < kExtractionsPerRun; ++extraction) {
        CHECK(ExtractFileFromZip(archive, dest, entry));
      }
    }};
  };
  const auto [large_time, single_time] = BestTimesInTurns(kTurns, extracting(large, last), extracting(single, only));
  Report("extract the last of 10,000 zip entries", "the only entry of a one-entry archive", large_time, single_time,
         kLimit);
}

}  // namespace bv::bench
