#include <iterator>
#include <vector>

#include "bench/Bench.h"
#include "platform/core/Numbers.h"
#include "tests/support/Files.h"
#include "ui/translation/BVL_PluginMan.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::bench {

TEST_CASE("TranslateText") {
  constexpr int kTexts = 8000;
  // Coprime to kTexts: every text is asked for once, and not in the order of any table.
  constexpr int kStride = 2741;

  TBVLPluginManager manager;
  manager.FileName = "Numbered";
  InstallLanguageManager(manager);
  SetCurrentLanguage(L"EN");
  const ScopeExit restore_language([] { SetCurrentLanguage(kKeyLanguage); });
  REQUIRE(TranslateText(L"!!Der Text mit der Nummer 8000") == L"The text with the number 8000");

  std::vector<int> ids;
  std::vector<std::wstring> texts;
  for (int i = 0; i < kTexts; ++i) {
    ids.push_back(i * kStride % kTexts + 1);
    texts.push_back(L"!!Der Text mit der Nummer " + IntToStr(ids.back()));
  }
  const UniqueModule english(
      LoadLibraryExW(test::BesideProgram(L"Numberedlang_en.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  REQUIRE(english);

  // In turns, so that a busy moment of the machine falls on both.
  constexpr int kTurns = 5;
  const auto translate = [&] {
    for (const std::wstring& text : texts) TranslateText(text);
  };
  const auto load = [&] {
    wchar_t buffer[1000];
    for (const int id : ids) LoadStringW(english.Get(), id, buffer, std::size(buffer));
  };
  const auto [translating, loading] = BestTimesInTurns(kTurns, {translate}, {load});
  Report("TranslateText among 8,000 texts", "one LoadStringW", translating, loading, 3);
}

}  // namespace bv::bench
