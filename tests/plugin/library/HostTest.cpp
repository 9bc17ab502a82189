// The library as a host meets it.
#include <set>

#include "foundation/SpecialFolders.h"
#include "tests/plugin/library/Fixtures.h"
#include "tests/support/Leaks.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

using enum host::Edition;

constexpr std::string_view kProgName = R"(<ProgName BVSP="ML"><DE>sKatalog</DE><EN>sCatalogue</EN></ProgName>)";

std::string Refreshed(const Loaded& loaded, std::string text) {
  text.resize(100);
  CHECK(loaded.Host.Call(host::kRefreshLanguage, text.data()) == -1);
  return text.c_str();
}

std::uint16_t ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetControlWord(std::uint16_t word) { asm volatile("fnclex; fldcw %0" : : "m"(word)); }

// Calls a function with two arguments on a stack that is aligned to four bytes only. Returns the bytes it took off.
[[gnu::noinline]] int BytesPopped(std::uintptr_t function, std::uintptr_t first, std::uintptr_t second) {
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl $4, %%esp\n\t"
      "pushl %%edx\n\t"
      "pushl %%ecx\n\t"
      "movl %%esp, %%edi\n\t"
      "call *%%eax\n\t"
      "movl %%esp, %%eax\n\t"
      "subl %%edi, %%eax\n\t"
      "movl %%esi, %%esp"
      : "+a"(function), "+c"(first), "+d"(second)
      :
      : "esi", "edi", "memory", "cc");
  return static_cast<int>(function);
}

}  // namespace

TEST_CASE("InitW fills its fields below the record's size, and touches nothing else") {
  for (const host::Edition edition : {Viewer, Authoring}) {
    std::set<int> ours{0x058, 0x064, 0x108, 0x130, 0x168, 0x1BC, 0x214, 0x218, 0x29C};
    if (edition == Viewer) ours.insert(0x050);
    const Loaded loaded(ProductFile(), edition);
    for (const int size : {-1, 0, 4, 0x58, 0x59, 0x130, 0x29C, 0x2A0, 0x300}) {
      CAPTURE(size);
      host::Record record;
      record.Slots.fill(0xCCCCCCCC);
      record.At(0x0F8) = record.At(0x0FC) = 0;
      record.SetSize(size);
      const host::Record before = record;
      loaded.Plugin->InitW(loaded.Host.MainWindow(), &record);
      for (int offset = 0; offset < host::Record::kFullSize; offset += 4) {
        CAPTURE(offset);
        CHECK((record.At(offset) != before.At(offset)) == (ours.contains(offset) && offset < size));
      }
    }
  }
}

TEST_CASE("each InitW sets the title, and only the first starts the plug-in") {
  const Loaded loaded(ProductFile(), Viewer, kProgName);
  loaded.InitW();
  const HWND main_window = loaded.Plugin->MainWindow();
  const int windows = CountResources().Windows;
  const auto title_in = [&](std::wstring_view language) {
    loaded.Host.SetLanguage(language);
    loaded.InitW();
    CHECK(WindowText(main_window) == WindowText(loaded.Host.MainWindow()));
    return WindowText(main_window);
  };
  CHECK(title_in(L"DE") == L"Katalog");
  CHECK(title_in(L"EN") == L"Catalogue");
  CHECK(title_in(L"FR") == L"VELTRIX-CODEXON");
  REQUIRE(loaded.Host->OpenProject(loaded.Host.File, Authoring).empty());
  CHECK(title_in(L"EN") == L"VELTRIX-CODEXON Studio");
  CHECK(CountResources().Windows == windows);
  CHECK_FALSE(VisibleWindowOf());
}

TEST_CASE("a text is translated in place in UTF-8 mode only") {
  const Loaded loaded(ProductFile(), Viewer, {}, "<ViewerSprache>sEN</ViewerSprache>");
  loaded.InitW();
  CHECK(Refreshed(loaded,
                  "!!Schlie\xDF"
                  "en") ==
        "!!Schlie\xDF"
        "en");
  loaded.Plugin->SetUTF8Mode(1);
  CHECK(Refreshed(loaded, "!!Schließen") == "Close");
  CHECK(Refreshed(loaded, "!!Werkzeuge") == "Tools");
  CHECK(Refreshed(loaded, "!!Stückliste") == "Parts list");
  loaded.Host.SetLanguage(L"DE");
  CHECK(Refreshed(loaded, "!!Schließen") == "Schließen");
}

TEST_CASE("a viewer that is too old blocks the plug-in for good") {
  const Loaded loaded;
  loaded.InitW();
  const auto check = [&](const wchar_t* version) { return loaded.Host.Call(host::kCheckHostVersion, version); };
  for (const auto* version : {L"6.0.2.0", L"6.0.10", L"6.1", L"10.0"}) CHECK(check(version) == -1);
  CHECK(loaded.Host.Call(host::kIsPluginBlocked) == 0);

  REQUIRE(loaded.Host->OpenProject(loaded.Host.File, Authoring).empty());
  CHECK(check(L"5.9") == 0);
  CHECK(loaded.Host.Call(host::kIsPluginBlocked) == 0);

  REQUIRE(loaded.Host->OpenProject(loaded.Host.File, Viewer).empty());
  CHECK(check(L"6.0.1.9") == 0);
  CHECK(check(L"7.0") == -1);
  CHECK(loaded.Host.Call(host::kIsPluginBlocked) == -1);
}

TEST_CASE("every entry takes null arguments, and leaves the stack and the floating-point unit as they were") {
  // Exceptions unmasked, single precision, rounding towards zero.
  constexpr std::uint16_t kHostsControl = 0x0C72;
  const TestHost host;
  const ScopeExit restore([word = ControlWord()] { SetControlWord(word); });
  SetControlWord(kHostsControl);
  const host::Plugin plugin(ProductFile());
  CHECK(ControlWord() == (kHostsControl | 0x3F));

  const auto address = [](auto pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
  const auto popped = [&](std::uintptr_t function, std::uintptr_t first = 0, std::uintptr_t second = 0) {
    SetControlWord(kHostsControl);
    const int bytes = BytesPopped(function, first, second);
    CHECK(ControlWord() == kHostsControl);
    return bytes;
  };
  const int boxes = CountBoxes({}, [&] {
    CHECK(popped(address(plugin.SetUTF8Mode), 1) == 4);
    CHECK(popped(address(plugin.GetUTF8Mode)) == 0);
    CHECK(popped(address(plugin.InitW)) == 8);
    CHECK(popped(address(plugin.InitW), 0, address(&host->PluginRecord)) == 8);
    const std::pair<int, int> rows[] = {{0x050, 0}, {0x058, 4}, {0x064, 8}, {0x108, 4}, {0x130, 4},
                                        {0x168, 0}, {0x1BC, 8}, {0x214, 4}, {0x218, 4}, {0x29C, 4}};
    for (const auto& [offset, bytes] : rows) CHECK(popped(host->PluginRecord.At(offset)) == bytes);
    CHECK(popped(host->PluginRecord.At(0x064), 0, address(host.MainWindow())) == 8);
    CHECK(popped(host->PluginRecord.At(0x1BC), 0, 100) == 8);
  });
  CHECK(boxes == 0);
}

TEST_CASE("a host that raises in InitW gets one box, and a second InitW completes the record") {
  const Loaded loaded(ProductFile(), Viewer, kProgName);
  loaded.Host.RaiseAlways(L"Σφάλμα");
  CHECK(CountBoxes(L"Σφάλμα", [&] { loaded.InitW(); }) == 1);
  CHECK(loaded.Host->PluginRecord.At(0x058) == 0);

  loaded.Host->OnCommand = nullptr;
  loaded.InitW();
  CHECK(loaded.Host->PluginRecord.At(0x29C) != 0);
  CHECK(WindowText(loaded.Plugin->MainWindow()) == L"Katalog");
}

TEST_CASE("the error of InitW is shown even when the host cannot translate the box") {
  // This plug-in has no language libraries.
  const Loaded loaded(ProbeFile());
  loaded.Host.RaiseAlways(L"Kaputt");
  loaded.Host->ExportRecord.Set(host::kHostTranslate,
                                [](const wchar_t*, const wchar_t*, wchar_t*, int) WINAPI { host::Raise(L"Stumm"); });
  CHECK(CountBoxes(L"Kaputt", [&] { loaded.InitW(); }) == 1);
}

TEST_CASE("an error in a handler is logged and shown, and the host gets the ordinary result") {
  const Loaded loaded;
  loaded.InitW();
  loaded.Host.RaiseAlways(L"Kaputt");
  loaded.Host->ExportRecord.Set(host::kHandlePluginMessage, []() WINAPI { host::Raise(L"Kaputt"); });
  const int boxes = CountBoxes(L"Kaputt", [&] {
    CHECK(Refreshed(loaded, "!!Text") == "!!Text");
    CHECK(loaded.Host.Call(host::kCheckHostVersion, L"5.9") == 0);
    loaded.Host.Call(host::kLanguageChanged);
    SendMessageW(loaded.Plugin->MainWindow(), 0x712, 0, 0);
  });
  CHECK(boxes == 4);
  CHECK(ReadBytes(GetMyDocumentsDir() + L"\\ZALFail.log").ends_with("\r\nKaputt\r\n"));
}

TEST_CASE("loading, starting and unloading leaves nothing behind") {
  const TestHost host;
  CheckNoLeaks(
      [&] {
        std::optional<host::Plugin> plugin(ProductFile());
        plugin->InitW(host.MainWindow(), &host->PluginRecord);
        const HMODULE module = plugin->Module();
        wchar_t window_class[100];
        REQUIRE(GetClassNameW(plugin->MainWindow(), window_class, std::size(window_class)) > 0);
        // Starts the idle timer.
        PostMessageW(host.MainWindow(), WM_NULL, 0, 0);
        Pump();
        plugin.reset();

        WNDCLASSW info;
        CHECK_FALSE(GetClassInfoW(module, window_class, &info));
        CHECK_FALSE(GetModuleHandleW(L"KivPlug_Pelka.dll"));
        // A hook that was left would crash here.
        PostMessageW(host.MainWindow(), WM_NULL, 0, 0);
        Pump();
      },
      100);
  CHECK(IsWindow(host.MainWindow()));
}

}  // namespace bv::test
