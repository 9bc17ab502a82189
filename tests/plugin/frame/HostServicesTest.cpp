#include <algorithm>
#include <cstdlib>

#include "foundation/BVException.h"
#include "foundation/WideBuffer.h"
#include "plugin/BVJniGlobal.h"
#include "plugin/HostServices.h"
#include "tests/plugin/frame/Fixtures.h"

namespace bv::test {

TEST_CASE_FIXTURE(StartedFrame, "string lists cross to the host and back") {
  const TWideStringList items{L"Größe", L"", L"日本"};
  WriteHostStringList(L"K", items);
  CHECK(Host->StringLists[L"K"] == items);
  TWideStringList list;
  CHECK(ReadHostStringList(L"K", list));
  CHECK(list == items);
  CHECK(ReadHostFirstString(L"K") == L"Größe");
  CHECK(ReadHostFirstString(L"Missing").empty());

  Host->ExportRecord.Set(host::kGetStringList, [](const wchar_t*, wchar_t* buffer, int) WINAPI -> host::Bool16 {
    // The leading "s" marks a string item and is not part of its text. The result 0 reports
    // failure, yet the list still takes what is in the buffer, while ReadHostFirstString returns
    // nothing.
    lstrcpyW(buffer, L"sleft over");
    return 0;
  });
  CHECK_FALSE(ReadHostStringList(L"K", list));
  CHECK(list == TWideStringList{L"left over"});
  CHECK(ReadHostFirstString(L"K").empty());

  Host->ExportRecord.Set(host::kGetStringList, [](const wchar_t*, wchar_t* buffer, int size) WINAPI -> host::Bool16 {
    // Fills the whole buffer and leaves no terminating null, which the reader must notice and not
    // read past.
    std::fill_n(buffer, size, L's');
    return -1;
  });
  CHECK(Thrown([] { ReadHostFirstString(L"K"); }) == L"Wrong Format NullBasedString");

  Host->ExportRecord.Set(host::kPutStringList, [](const wchar_t*, const wchar_t*) WINAPI { host::Raise(L"full"); });
  CHECK(Thrown<BVException>([] { WriteHostString(L"K", L"x"); }) == L"full");
}

TEST_CASE_FIXTURE(LoadedFrame, "a host without the export functions is asked nothing") {
  SUBCASE("no record") { Host->OffersExportRecord = false; }
  SUBCASE("a short record") { Host->ExportRecord.SetSize(0x0BC); }
  SUBCASE("empty slots") { Host->ExportRecord = {}; }
  Host->StringLists[L"K"] = {L"old"};
  // Called by hand because the record must be changed before the plug-in reads it; StartedFrame
  // would have done it in its constructor.
  InitW();

  TWideStringList list{L"mine"};
  CHECK_FALSE(ReadHostStringList(L"K", list));
  // A read that never reaches the host leaves the caller's list as it was.
  CHECK(list == TWideStringList{L"mine"});
  WriteHostString(L"K", L"new");
  CHECK(Host->StringLists[L"K"] == TWideStringList{L"old"});
  SendMessageW(FormDllMainWindow().Handle(), 0x712, 0, 0);
  CHECK(Host->PluginMessages == 0);
  CHECK_FALSE(FormDllMainWindow().CallHostTranslate(L"!!Text", L"EN"));
}

TEST_CASE_FIXTURE(StartedFrame, "the host's version must meet the requirement for its own release line") {
  Frame().RequiredHostVersions = {"6.0.2.0", "5.4.7.0", "6.2.1.0"};
  const std::pair<const wchar_t*, int> rows[] = {
      {L"5.4.7.0", -1}, {L"5.4.6.9", 0}, {L"5.5", 0}, {L"6.1", -1}, {L"6.2.0.9", 0}};
  for (const auto& [version, verdict] : rows) {
    CHECK(Host.Call(host::kCheckHostVersion, version) == verdict);
    CHECK(FormDllMainWindow().VersionOK == (verdict != 0));
  }
}

TEST_CASE_FIXTURE(StartedFrame, "the Java strings are cut to the host's buffer") {
  const ScopedValue strings(JniStrings(), {"-Xmx64m", "-ea"});
  const auto within = [&](int size) {
    std::wstring buffer(16, L'#');
    Host.Call(host::kGetJniStrings, buffer.data(), size);
    // The size counts the terminating null, and nothing may be written behind it. Size 5 gives
    // four characters and the null; size 1 leaves room for the null alone.
    CHECK(buffer[size] == L'#');
    return std::wstring(buffer.c_str());
  };
  CHECK(within(15) == L"-Xmx64m|-ea");
  CHECK(within(5) == L"-Xmx");
  CHECK(within(1).empty());
}

TEST_CASE_FIXTURE(StartedFrame, "what the host gives back is freed") {
  // The heap returns blocks of this size to Windows at once.
  constexpr std::size_t kHuge = 16 << 20;
  void* const block = std::malloc(kHuge);
  void* const item = std::malloc(kHuge);
  // The zeroed memory makes the entry after the item null.
  auto** const array = static_cast<void**>(std::calloc(kHuge, 1));
  wchar_t* const text = WideBufAlloc(kHuge).Release();
  array[0] = item;

  Host.Call(host::kFreePluginMem, block);
  Host.Call(host::kFreePluginMemList, array);
  Host.Call(host::kFreePluginText, text);
  for (const void* freed : std::initializer_list<void*>{block, item, array, text}) {
    MEMORY_BASIC_INFORMATION memory{};
    // Only the addresses are used here; the blocks themselves must not be read any more.
    VirtualQuery(freed, &memory, sizeof memory);
    CHECK(memory.State == MEM_FREE);
  }
}

}  // namespace bv::test
