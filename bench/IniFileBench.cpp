/*
 * Measures TBigIniFile in two ways: reading keys against the Windows call on the same file, and a
 * mix of look-ups and deletions against the same mix at a tenth of the size. Both work on an INI
 * file generated into a temporary folder. In the second, a run uses up the keys that it deletes,
 * so the file is loaded afresh, untimed, before each run.
 */
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/Bench.h"
#include "foundation/BVBigIni.h"
#include "tests/support/Files.h"

namespace bv::bench {

TEST_CASE("read a key of an INI file") {
  constexpr int kSections = 10, kKeys = 999, kReads = 2000;
  const test::TempFolder folder;
  const std::wstring file = folder / L"large.ini";
  std::string text;
  for (int section = 0; section < kSections; ++section) {
    text += "[Section" + std::to_string(section) + "]\r\n";
    for (int key = 0; key < kKeys; ++key) text += "Key" + std::to_string(key) + "=Some value\r\n";
  }
  test::WriteBytes(file, text);
  std::vector<std::pair<std::wstring, std::wstring>> reads;
  for (int i = 0; i < kReads; ++i) {
    // The file spells it "Key", so both readers have to find the key regardless of case.
    reads.emplace_back(L"Section" + std::to_wstring(i % kSections), L"KEY" + std::to_wstring(i * 37 % kKeys));
  }

  TBigIniFile ini(file);
  std::size_t ours_read = 0, windows_read = 0;
  const double ours = BestTime([&] {
    for (const auto& [section, key] : reads) ours_read += ini.ReadString(section, key, L"").size();
  });
  const double windows = BestTime([&] {
    wchar_t value[64];
    for (const auto& [section, key] : reads) {
      windows_read +=
          GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", value, std::size(value), file.c_str());
    }
  });
  // The sums run over all seven runs of BestTime: with every key found, 7 * 2,000 reads of 10
  // characters give 140,000 on each side.
  CHECK(ours_read == windows_read);
  Report("read a key of a 10,000-line INI file", "GetPrivateProfileStringW", ours, windows, 0.1);
}

namespace {

// A section of many keys and many sections of one key each, and the loops that callers run over them: whether each
// key is there, a key of a section picked at random, and deleting each key from the last.
class IniLoops {
 public:
  explicit IniLoops(int count) : count_(count) {
    std::string text = "[Keys]\r\n";
    for (int i = 0; i < count; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    for (int i = 0; i < count; ++i) text += "[Section" + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n";
    test::WriteBytes(file_, text);
    // A fixed seed, so that a given count yields the same picks in every program run.
    std::mt19937 random(count);
    for (int i = 0; i < count; ++i) {
      keys_.push_back(L"Key" + std::to_wstring(i));
      picks_.push_back(L"SECTION" + std::to_wstring(random() % count));
    }
  }

  Timed Timing() {
    return {[this] {
              int found = 0;
              for (const std::wstring& key : keys_) found += ini_->ValueExists(L"Keys", key);
              for (const std::wstring& section : picks_) found += !ini_->ReadString(section, L"key", L"").empty();
              for (auto key = keys_.rbegin(); key != keys_.rend(); ++key) ini_->DeleteKey(L"Keys", *key);
              // Each key counts once and each picked section once, as its value is never empty. A
              // run on a file that was not reloaded would miss the deleted keys and fail here.
              REQUIRE(found == 2 * count_);
            },
            [this] {
              // Not bound to the file, which the deletions would otherwise change.
              ini_.emplace();
              ini_->LoadFromFile(file_);
            }};
  }

 private:
  // Declared before file_, whose initializer uses it.
  const test::TempFolder folder_;
  const std::wstring file_ = folder_ / L"loops.ini";
  int count_;
  std::vector<std::wstring> keys_, picks_;
  std::optional<TBigIniFile> ini_;
};

}  // namespace

TEST_CASE("INI loops at ten times the size") {
  constexpr int kTurns = 5;
  IniLoops many(3000);
  IniLoops few(300);
  const auto [large, small] = BestTimesInTurns(kTurns, many.Timing(), few.Timing());
  // Ten times the size: work that grows in proportion gives a ratio near 10, and a search through
  // all entries on each call one near 100.
  Report("INI look-ups and deletes of 3,000 keys and sections", "300", large, small, 25);
}

}  // namespace bv::bench
