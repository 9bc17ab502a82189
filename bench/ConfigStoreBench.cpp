#include <string>

#include "bench/Bench.h"
#include "config/files/FastBVKReader.h"
#include "platform/core/Numbers.h"
#include "tests/config/ConfigFile.h"

namespace bv::bench {
namespace {

// 1,000 groups of 100 keys.
std::string FileOfKeys() {
  TBVKConnector tree;
  for (int i = 0; i < 100'000; ++i) {
    tree.SetElementText(L"Group" + IntToStr(i / 100) + L"\\Setting" + IntToStr(i % 100), L"sWert " + IntToStr(i));
  }
  return tree.Saved();
}

TEST_CASE("configuration store: a write of several values") {
  const test::TempFolder folder;
  const std::wstring path = folder / L"Main.cfg";
  test::WriteBytes(path, FileOfKeys());
  const auto config = CreateScoped<TKivConfigExe>();
  REQUIRE(config->SetMainConfigFile(path, true));

  // Each run writes other values, so that each saves the file.
  int turn = 0;
  int written = 0;
  const Timed rectangle{[&] { config->WriteRect(L"Form", {written = turn, 2, 3, 4}); }, [&] { ++turn; }};
  const Timed string{[&] { config->WriteString(L"Form\\Caption", IntToStr(turn)); }, [&] { ++turn; }};
  constexpr int kTurns = 5;
  constexpr int kRuns = 3;
  const auto [writing_rectangle, writing_string] = BestTimesInTurns(kTurns, rectangle, string, kRuns);
  // It makes six changes, which each saved the file and read it again.
  Report("WriteRect in a file of 100,000 keys", "one WriteString there", writing_rectangle, writing_string, 1.5);
  RECT read{};
  config->ReadRect(L"Form", read);
  CHECK(read == RECT{written, 2, 3, 4});
}

}  // namespace
}  // namespace bv::bench
