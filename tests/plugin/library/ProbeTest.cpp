// A plug-in with a main module of its own (see probe/).
#include "platform/core/Exception.h"
#include "tests/plugin/library/Fixtures.h"
#include "tests/support/Leaks.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

struct Probe : Loaded {
  Probe() : Loaded(ProbeFile(), host::Edition::Viewer, {}, "<ProbeTitle>sGrüße</ProbeTitle>") {}

  // What the plug-in has logged since the last look.
  TWideStringList TakeLog() const { return std::exchange(Host->StringLists[L"Log"], {}); }
};

}  // namespace

TEST_CASE_FIXTURE(Probe, "every InitW calls the registered procedures in order") {
  InitW();
  CHECK(TakeLog() == TWideStringList{L"start", L"record, partly filled", L"after start"});
  CHECK(Host.Call(host::kCheckHostVersion, L"1.0") == -1);

  REQUIRE(Host->OpenProject(Host.File, host::Edition::Authoring).empty());
  Plugin->InitW(Host.MainWindow(), nullptr);
  CHECK(TakeLog() == TWideStringList{L"start in the authoring edition", L"after start"});
}

TEST_CASE_FIXTURE(Probe, "menu items follow the text mode, and an error in one stays in the plug-in") {
  InitW();
  Plugin->SetUTF8Mode(1);
  InitW();
  const auto texts = [&](int index) {
    const host::MenuItem& item = Host->Menu.at(index);
    return item.Path + "|" + item.Caption + "|" + item.Hint;
  };
  CHECK(texts(0) == "Tools|\326ffnen|\200");
  CHECK(texts(2) == "Tools|Öffnen|€");
  CHECK(CountBoxes(L"fehler", Host->Menu.at(1).Click) == 1);
}

TEST_CASE_FIXTURE(Probe, "a form reads a setting, follows the language and takes keys in the host's loop") {
  InitW();
  TakeLog();
  Host->Menu.at(0).Click();
  const HWND form = VisibleWindowOf();
  CHECK(WindowText(form) == L"Grüße");
  CHECK(GetWindow(form, GW_OWNER) == Host.MainWindow());
  CHECK(Shows(form, L"Stückliste"));

  Host.SetLanguage(L"EN");
  Host.Call(host::kLanguageChanged);
  CHECK(Shows(form, L"Parts list"));

  SetForegroundWindow(form);
  REQUIRE(PumpUntil([&] { return GetForegroundWindow() == form && IsChild(form, GetFocus()); }));
  for (const WORD key : {VK_RETURN, VK_TAB, VK_RETURN, VK_ESCAPE}) PressKey(key);
  CHECK(PumpUntil([&] { return !IsWindowVisible(form); }));
  CHECK(TakeLog() == TWideStringList{L"language EN", L"first", L"second"});
}

TEST_CASE("at unload an open form is freed while configuration and translation still work") {
  const TestHost host;
  const auto unload_with_open_form = [&] {
    const host::Plugin plugin(ProbeFile());
    plugin.InitW(host.MainWindow(), &host->PluginRecord);
    std::exchange(host->Menu, {}).at(0).Click();
    Pump();
  };
  CheckNoLeaks(unload_with_open_form, 5);
  CHECK(host.Holds("<Probe>\r\n<Ended>bTrue</Ended>\r\n<Farewell>sAde</Farewell>"));
}

TEST_CASE("exceptions before and during the unloading do no harm, and cost no TLS index") {
  const auto next_tls_index = [] {
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
  };
  const auto round = [] {
    const Loaded loaded(ProbeFile());
    loaded.Host.RaiseAlways(L"Kaputt");
    CHECK(CountBoxes(L"Kaputt", [&] { loaded.InitW(); }) == 1);
  };
  round();
  const DWORD before = next_tls_index();
  round();
  CHECK(next_tls_index() == before);
}

TEST_CASE("a module that does not start fails the load and leaves nothing behind") {
  SetEnvironmentVariableW(L"PROBE_FAILS", L"1");
  CheckNoLeaks([] { CHECK_THROWS_AS(host::Plugin{ProbeFile()}, EOSError); }, 5);
  CHECK_FALSE(GetModuleHandleW(L"Probe.dll"));
  SetEnvironmentVariableW(L"PROBE_FAILS", nullptr);
  CHECK_NOTHROW(host::Plugin{ProbeFile()});
}

}  // namespace bv::test
