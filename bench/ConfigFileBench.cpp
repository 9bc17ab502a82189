#include <expat.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Bench.h"
#include "config/files/FastBVKReader.h"
#include "config/files/KivConfigFastDomXml.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "tests/config/ConfigFile.h"
#include "tests/support/Leaks.h"
#include "ui/theming/BVHooking.h"

namespace bv::bench {
namespace {

// Groups of 100 keys with values of every type, and an attribute on every fourth.
std::string SampleFile(int keys = 100'000) {
  TBVKConnector tree;
  for (int i = 0; i < keys; ++i) {
    const std::wstring key = L"Group" + IntToStr(i / 100) + L"\\Setting" + IntToStr(i % 100);
    const std::wstring values[] = {L"sGehäuse & Deckel " + IntToStr(i), L"i" + IntToStr(i), L"bTrue", L"lsDE|sEN|sFR"};
    tree.SetElementText(key, values[i % 4]);
    if (i % 4 == 0) tree.SetAttribute(key, L"Width", IntToStr(i % 500));
  }
  TMemoryStream stream;
  tree.SaveToStream(stream);
  return std::string(stream.Bytes());
}

// The same file as an editor may leave it: in UTF-16, little-endian, with a byte-order mark.
std::string InUtf16(std::string_view utf8) {
  constexpr std::string_view kDeclared = "encoding=\"UTF-8\"", kDeclaredNow = "encoding=\"UTF-16\"";
  std::string declared(utf8);
  declared.replace(declared.find(kDeclared), kDeclared.size(), kDeclaredNow);
  std::wstring text(declared.size(), L'\0');
  text.resize(MultiByteToWideChar(CP_UTF8, 0, declared.data(), std::ssize(declared), text.data(), std::ssize(text)));
  return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

void ParseWithEmptyHandlers(std::string_view bytes) {
  const Unique<XML_Parser, XML_ParserFree> parser(XML_ParserCreate(nullptr));
  XML_SetElementHandler(
      parser.Get(), [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
  XML_SetCharacterDataHandler(parser.Get(), [](void*, const XML_Char*, int) {});
  REQUIRE(XML_Parse(parser.Get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK);
}

// Counts the bytes that the C heap hands out to this program, from the first Mark on: what it holds now, and the most
// that it has held since the last Mark. Calls of the heap are counted in this program's import table.
class HeapCounter {
 public:
  static void Mark() {
    static const bool hooked = Hook();
    REQUIRE(hooked);
    peak_ = held_;
  }
  static std::int64_t Held() { return held_; }
  static std::int64_t Peak() { return peak_; }

 private:
  using Malloc = void* __cdecl(std::size_t);
  using Calloc = void* __cdecl(std::size_t, std::size_t);
  using Realloc = void* __cdecl(void*, std::size_t);
  using Free = void __cdecl(void*);

  // The counting functions call the heap's own, which must be known before the first of them is called.
  template <class Function>
  static bool Hook(const char* name, Function* counted, Function*& heaps) {
    static const HMODULE library = GetModuleHandleW(L"msvcrt.dll");
    heaps = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    Function* previous = nullptr;
    HookImport("msvcrt.dll", name, counted, previous);
    return heaps && previous == heaps;
  }
  static bool Hook() {
    return Hook("malloc", &CountedMalloc, malloc_) && Hook("calloc", &CountedCalloc, calloc_) &&
           Hook("realloc", &CountedRealloc, realloc_) && Hook("free", &CountedFree, free_);
  }

  static std::int64_t SizeOf(void* block) { return block ? static_cast<std::int64_t>(_msize(block)) : 0; }
  static void Count(std::int64_t change) {
    held_ += change;
    peak_ = std::max(peak_, held_);
  }

  static void* __cdecl CountedMalloc(std::size_t size) {
    void* block = malloc_(size);
    Count(SizeOf(block));
    return block;
  }
  static void* __cdecl CountedCalloc(std::size_t count, std::size_t size) {
    void* block = calloc_(count, size);
    Count(SizeOf(block));
    return block;
  }
  static void* __cdecl CountedRealloc(void* old_block, std::size_t size) {
    const std::int64_t old_size = SizeOf(old_block);
    void* block = realloc_(old_block, size);
    // Only a block of size 0 is freed without a new one.
    if (block || size == 0) Count(SizeOf(block) - old_size);
    return block;
  }
  static void __cdecl CountedFree(void* block) {
    Count(-SizeOf(block));
    free_(block);
  }

  static inline Malloc* malloc_ = nullptr;
  static inline Calloc* calloc_ = nullptr;
  static inline Realloc* realloc_ = nullptr;
  static inline Free* free_ = nullptr;
  static inline std::int64_t held_ = 0, peak_ = 0;
};

TEST_CASE("configuration file: load, write, memory") {
  const std::string bytes = SampleFile();
  std::optional<TBVKConnector> tree;
  TWideStringList messages;
  // As a document loads its file: from the bytes it has read.
  const auto load = [&] { REQUIRE(tree.emplace().Load(bytes, messages, L"bench")); };

  // In turns with Expat, so that a busy moment of the machine falls on both.
  constexpr int kTurns = 5;
  const Timed parse{[&] { ParseWithEmptyHandlers(bytes); }};
  const auto [loading, expat] = BestTimesInTurns(kTurns, {load, [&] { tree.reset(); }}, parse);
  Report("load a configuration file of 100,000 keys", "Expat alone", loading, expat, 2.0);

  TMemoryStream written;
  const auto [writing, parsing] =
      BestTimesInTurns(kTurns, {[&] { tree->SaveToStream(written); }, [&] { written.Clear(); }}, parse);
  Report("write that tree into a stream", "Expat alone", writing, parsing, 1);
  CHECK((written.Bytes() == bytes));

  const std::int64_t with_tree = test::HeapBytesInUse();
  tree.reset();
  const auto held = static_cast<double>(with_tree - test::HeapBytesInUse());
  REQUIRE(held > bytes.size());
  Report("memory held by that tree", "the file's size", held, bytes.size(), 8);
}

TEST_CASE("configuration file: load from UTF-16") {
  const std::string utf8 = SampleFile();
  const std::string utf16 = InUtf16(utf8);
  std::optional<TBVKConnector> tree;
  TWideStringList messages;
  const auto loading = [&](const std::string& bytes) {
    return Timed{[&] { REQUIRE(tree.emplace().Load(bytes, messages, L"bench")); }, [&] { tree.reset(); }};
  };
  // Both take about as long as a run of the machine's busy spells, so they take turns.
  constexpr int kTurns = 5;
  const auto [from_utf16, from_utf8] = BestTimesInTurns(kTurns, loading(utf16), loading(utf8));
  // The parser reads UTF-16 about as fast as UTF-8. Converting the file to UTF-8 on the way cost a tenth more.
  Report("load that file from UTF-16", "from UTF-8", from_utf16, from_utf8, 1.07);
  REQUIRE(tree.emplace().Load(utf16, messages, L"bench"));
  CHECK((tree->Saved() == utf8));
}

TEST_CASE("configuration file: load a large file again") {
  const std::string bytes = SampleFile(1'000'000);
  std::optional<TBVKConnector> tree;
  TWideStringList messages;
  REQUIRE(tree.emplace().Load(bytes, messages, L"bench"));
  // Each run takes about a third of a second, and the machine's memory work falls on every one of them alike. The code
  // before the tree kept its elements in blocks of its own gave 2.0 to 2.15 in both rows.
  constexpr int kTurns = 3, kRuns = 3;
  const Timed parse{[&] { ParseWithEmptyHandlers(bytes); }};
  // As the store reads its file again after each save: the new tree is built while the old one lives.
  const auto [over, expat] =
      BestTimesInTurns(kTurns, {[&] { REQUIRE(tree->Load(bytes, messages, L"bench")); }}, parse, kRuns);
  Report("load a file of 1,000,000 keys again over its tree", "Expat alone", over, expat, 1.8);
  const auto [after, parsing] = BestTimesInTurns(
      kTurns, {[&] { REQUIRE(tree.emplace().Load(bytes, messages, L"bench")); }, [&] { tree.reset(); }}, parse, kRuns);
  Report("load it again after its tree was freed", "Expat alone", after, parsing, 1.8);
}

TEST_CASE("configuration file: memory of a load") {
  const test::TempFolder folder;
  const std::wstring path = folder / L"Main.BVK";
  const std::string bytes = SampleFile();
  test::WriteBytes(path, bytes);

  auto document = CreateScoped<TKivConfigXMLFast>();
  HeapCounter::Mark();
  const std::int64_t before = HeapCounter::Held();
  document->SetFileName(path);
  const double peak = static_cast<double>(HeapCounter::Peak() - before);
  const double kept = static_cast<double>(HeapCounter::Held() - before);
  REQUIRE(document->ReadInteger(L"Group999\\Setting97", 0) == 99'997);

  const double size = static_cast<double>(bytes.size());
  // The tree's limit, and the file's content, by which a save tells whether another process has changed the file.
  Report("memory that a document keeps of that file", "the file's size", kept, size, 8 + 1);
  // What the document keeps, and one copy of the file on the way.
  Report("peak memory of loading it", "the file's size; limit: what is kept + 1", peak, size, kept / size + 1);
}

// Keys of one parent written into files of their own and read back, `count` keys into each of `files` files.
class Siblings {
 public:
  Siblings(int count, int files) : files_(files) {
    for (int i = 0; i < count; ++i) keys_.push_back(L"Parts\\Part" + IntToStr(i));
  }

  // Key by key, from one file to the next, so that the keys of all files are in use at once.
  Timed Timing() {
    return {[this] {
              std::vector<std::unique_ptr<UpdateBracket<TKivConfig>>> brackets;
              for (std::optional<test::ConfigFile<>>& file : files_) {
                brackets.push_back(std::make_unique<UpdateBracket<TKivConfig>>(**file));
              }
              for (const std::wstring& key : keys_) {
                for (std::optional<test::ConfigFile<>>& file : files_) (*file)->WriteInteger(key, 1);
              }
              int sum = 0;
              for (const std::wstring& key : keys_) {
                for (std::optional<test::ConfigFile<>>& file : files_) sum += (*file)->ReadInteger(key, 0);
              }
              REQUIRE(sum == static_cast<int>(keys_.size() * files_.size()));
            },
            [this] {
              for (std::optional<test::ConfigFile<>>& file : files_) file.emplace();
            }};
  }

 private:
  std::vector<std::wstring> keys_;
  std::vector<std::optional<test::ConfigFile<>>> files_;
};

TEST_CASE("configuration file: sibling keys") {
  // In turns of one run each: a run ends by writing its files, and the load of the machine changes from one to the
  // next.
  constexpr int kTurns = 15;
  // The keys of ten files of 10,000 take as much memory as those of one of 100,000, so that both depend alike on how
  // much of the memory cache the machine lets this process have; against one file of 10,000, whose keys stay in the
  // cache, the ratio swung by half. A parent whose children cost more the more there are showed as a ratio near 10.
  constexpr int kFiles = 10;
  Siblings many(100'000, 1);
  Siblings few(10'000, kFiles);
  const auto [writing, reference] = BestTimesInTurns(kTurns, many.Timing(), few.Timing(), 1);
  Report("write and read 100,000 sibling keys", "10 files of 10,000", writing, reference, 1.5);
}

// A parent of children that all share a tag, loaded afresh before each run, whose children are deleted one by one
// through their path, each time the first of them.
class SharedTagChildren {
 public:
  explicit SharedTagChildren(int count) : count_(count) {
    bytes_ = "<R><P>";
    for (int i = 0; i < count; ++i) bytes_ += "\r\n<A>s" + std::to_string(i) + "</A>";
    bytes_ += "</P></R>";
  }

  Timed Timing() {
    return {[this] {
              for (int i = 0; i < count_; ++i) tree_->DeleteElement(L"P\\A");
              REQUIRE_FALSE(tree_->ElementExists(L"P\\A"));
            },
            [this] {
              TWideStringList messages;
              REQUIRE(tree_.emplace().Load(bytes_, messages, L"bench"));
            }};
  }

 private:
  int count_;
  std::string bytes_;
  std::optional<TBVKConnector> tree_;
};

TEST_CASE("configuration file: deleting children that share a tag") {
  constexpr int kTurns = 5;
  SharedTagChildren many(10'000);
  SharedTagChildren few(1'000);
  const auto [deleting, reference] = BestTimesInTurns(kTurns, many.Timing(), few.Timing());
  // Each deletion finds the next of the tag at once. When each looked through all the children, the ratio was about 93.
  Report("delete 10,000 children that share a tag", "1,000", deleting, reference, 20);
}

}  // namespace
}  // namespace bv::bench
