#include "Libraries.h"
#include "tests/support/Mutator.h"

namespace bv::test {
namespace {

constexpr std::wstring_view kEnglishFile = L"TRANSLATIONS_CUSTOM\\Samplelang_en.cut";

}  // namespace

TEST_CASE("the lines of a customer file") {
  const struct {
    std::string_view File;
    std::wstring_view Shown;
  } cases[] = {
      {"Hilfe\tSupport", L"Support"},
      {"Hilfe\t a\tb \r\n", L" a\tb "},
      {"Hilfe\t<empty>", L" "},
      {"Hilfe\t", L""},
      {"Hilfe\tfirst\nAbc\tunused\nHilfe\tsecond", L"second"},
      {"\nHilfe\n#Hilfe\tcomment\n Hilfe\tindented\n!!Hilfe\tmarked", L"Help"},
      {"#Version 2.5.0.1\r\nHilfe\tSupport", L"Support"},
      {"#Version 2.5\nHilfe\tSupport", L"Help"},
      {"#Version 2.5.0.1\nHilfe\tSupport\n#Version 9", L"Help"},
      {"# Version 9\n#version 9\nHilfe\tSupport", L"Support"},
      {"Hilfe\tA\xEF\x64\xE9", L"Aïdé"},
      {"\xEF\xBB\xBFHilfe\t\xCE\xA9", L"Ω"},
      {{"\xFF\xFEH\0i\0l\0f\0e\0\t\0\xA9\x03", 16}, L"Ω"},
  };
  for (const auto& [bytes, shown] : cases) {
    CAPTURE(std::string(bytes));
    const ProgramFile file(kEnglishFile, bytes);
    const InstalledLibraries manager;
    CHECK(TranslateText(L"!!Hilfe", L"EN") == shown);
    CHECK(TranslateText(L"!!Öffnen", L"EN") == L"Open");
    CHECK_MESSAGE(manager.GetLanguageText("EN", -1) == L"EN?", "an override without an id never shows");
  }
}

TEST_CASE("German overrides replace what is shown, not the keys") {
  const ProgramFile file(L"TRANSLATIONS_CUSTOM\\Samplelang_de.cut", "Hilfe\tBeistand\nUnbekannt\tNie");
  const InstalledLibraries manager;
  CHECK(TranslateText(L"!!Hilfe") == L"Beistand");
  CHECK(TranslateText(L"!!Hilfe", L"EN") == L"Help");
  CHECK(TranslateText(L"!!Beistand", L"EN") == L"Beistand");
  CHECK(TranslateText(L"!!Unbekannt") == L"Unbekannt");
}

TEST_CASE("a customer file that cannot be read keeps its library out") {
  const ProgramFile file(kEnglishFile, "Hilfe\tSupport");
  const UniqueHandle lock(CreateFileW(file.Path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  TBVLPluginManager manager;
  CHECK_THROWS_AS(manager.LoadLanguagePlugin(L"Samplelang_en.DLL"), EFOpenError);
  CHECK(manager.PluginCount() == 0);
}

TEST_CASE("damaged customer files") {
  const auto read = [](std::string_view bytes) {
    const ProgramFile file(kEnglishFile, bytes);
    TBVCustomTrans overrides;
    overrides.LoadCustomTrans(L"Samplelang_en.DLL");
    int id = 0;
    for (const wchar_t* key : {L"Hilfe", L"Öffnen", L""}) {
      overrides.AttachTextId(key, ++id);
      overrides.LookupCustomText(id);
    }
  };
  FeedDamaged(
      "\xEF\xBB\xBF#Version 2.5.0.1\r\nHilfe\t<empty>\r\n\r\n\xC3\x96"
      "ffnen\tA\tB\r\nHilfe\tSupport\r\n",
      read);

  constexpr std::wstring_view kUtf16 = L"\uFEFF#Version 1\r\nHilfe\tSupport\r\nÖffnen\t<empty>\r\n";
  FeedDamaged({reinterpret_cast<const char*>(kUtf16.data()), kUtf16.size() * sizeof(wchar_t)}, read);
}

}  // namespace bv::test
