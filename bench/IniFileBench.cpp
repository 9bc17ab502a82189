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
  CHECK(ours_read == windows_read);
  Report("read a key of a 10,000-line INI file", "GetPrivateProfileStringW", ours, windows, 0.1);
}

}  // namespace bv::bench
