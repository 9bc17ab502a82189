#include <vector>

#include "bench/Bench.h"
#include "plugin/KivConfigDll.h"
#include "plugin/KivConfigNatDll.h"
#include "plugin/KivPluginImports.h"
#include "tests/plugin/TestHost.h"

namespace bv::bench {

TEST_CASE("ReadString over the host") {
  constexpr int kReads = 20000;
  constexpr int kTurns = 8;
  constexpr int kReadString = 101;

  const test::TestHost host;
  const auto config = CreateScoped<TKivConfigDll>();
  config->SetDllCallBackFunction(CallConfig);
  config->WriteString(L"VIEWER\\Stueckliste\\Titel", L"Ersatzteile für Getriebe");
  std::vector<char> buffer(TKivConfigNatDll::kBufferSize);

  // In turns: a read takes microseconds, so a busy moment of the machine would otherwise fall on one side alone.
  const auto read = [&] {
    for (int i = 0; i < kReads; ++i) config->ReadString(L"VIEWER\\Stueckliste\\Titel", L"Ersatzteile");
  };
  const auto call = [&] {
    for (int i = 0; i < kReads; ++i)
      CallConfig(kReadString, "VIEWER\\Stueckliste\\Titel", "Ersatzteile", buffer.data());
  };
  const auto [reading, calling] = BestTimesInTurns(kTurns, {read}, {call});
  Report("ReadString over the host", "the bare CallConfig", reading, calling, 2);
}

TEST_CASE("load, InitW and unload") {
  constexpr int kTurns = 16;

  const test::TestHost host;
  const auto life_of = [&](std::wstring_view file) {
    return [&host, file] {
      const host::Plugin plugin(test::BesideProgram(file));
      plugin.InitW(host.MainWindow(), &host->PluginRecord);
    };
  };
  // In turns and often: a load waits for Wine's server many times, and so feels whatever else the machine does.
  const auto [plugin, reference] =
      BestTimesInTurns(kTurns, {life_of(L"KivPlug_Pelka.dll")}, {life_of(L"OneWindow.dll")});
  Report("load, InitW and unload", "a DLL that makes one hidden window", plugin, reference, 2);
}

}  // namespace bv::bench
