#include <expat.h>
#include <malloc.h>

#include <optional>
#include <vector>

#include "bench/Bench.h"
#include "config/files/FastBVKReader.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "tests/config/ConfigFile.h"

namespace bv::bench {
namespace {

// 1,000 groups of 100 keys with values of every type, and an attribute on every fourth.
std::string SampleFile() {
  TBVKConnector tree;
  for (int i = 0; i < 100'000; ++i) {
    const std::wstring key = L"Group" + IntToStr(i / 100) + L"\\Setting" + IntToStr(i % 100);
    const std::wstring values[] = {L"sGehäuse & Deckel " + IntToStr(i), L"i" + IntToStr(i), L"bTrue", L"lsDE|sEN|sFR"};
    tree.SetElementText(key, values[i % 4]);
    if (i % 4 == 0) tree.SetAttribute(key, L"Width", IntToStr(i % 500));
  }
  TMemoryStream stream;
  tree.SaveToStream(stream);
  return std::string(stream.Bytes());
}

void ParseWithEmptyHandlers(std::string_view bytes) {
  const Unique<XML_Parser, XML_ParserFree> parser(XML_ParserCreate(nullptr));
  XML_SetElementHandler(
      parser.Get(), [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
  XML_SetCharacterDataHandler(parser.Get(), [](void*, const XML_Char*, int) {});
  REQUIRE(XML_Parse(parser.Get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK);
}

// What the C heap has handed out, with its own overhead.
double HeapBytes() {
  double total = 0;
  for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(reinterpret_cast<HANDLE>(_get_heap_handle()), &entry);) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData + entry.cbOverhead;
  }
  return total;
}

TEST_CASE("configuration file: load, write, memory") {
  const std::string bytes = SampleFile();
  TMemoryStream file(bytes);
  std::optional<TBVKConnector> tree;
  TWideStringList messages;
  const auto load = [&] {
    file.SetPosition(0);
    REQUIRE(tree.emplace().LoadFromStream(file, messages, L"bench"));
  };

  const double expat = BestTime([&] { ParseWithEmptyHandlers(bytes); });
  Report("load a configuration file of 100,000 keys", "Expat alone", BestTime(load, [&] { tree.reset(); }), expat, 2.5);

  TMemoryStream written;
  Report("write that tree into a stream", "Expat alone",
         BestTime([&] { tree->SaveToStream(written); }, [&] { written.Clear(); }), expat, 1);
  CHECK((written.Bytes() == bytes));

  const double with_tree = HeapBytes();
  tree.reset();
  const double held = with_tree - HeapBytes();
  REQUIRE(held > bytes.size());
  Report("memory held by that tree", "the file's size", held, bytes.size(), 8);
}

double TimeSiblings(int count) {
  std::vector<std::wstring> keys;
  for (int i = 0; i < count; ++i) keys.push_back(L"Parts\\Part" + IntToStr(i));
  std::optional<test::ConfigFile<>> file;
  return BestTime(
      [&] {
        TKivConfig& config = **file;
        UpdateBracket bracket(config);
        for (const std::wstring& key : keys) config.WriteInteger(key, 1);
        int sum = 0;
        for (const std::wstring& key : keys) sum += config.ReadInteger(key, 0);
        REQUIRE(sum == count);
      },
      [&] { file.emplace(); });
}

TEST_CASE("configuration file: sibling keys") {
  Report("write and read 100,000 sibling keys", "10,000", TimeSiblings(100'000), TimeSiblings(10'000), 15);
}

}  // namespace
}  // namespace bv::bench
