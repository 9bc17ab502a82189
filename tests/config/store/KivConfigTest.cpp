#include <unknwn.h>

#include <optional>

#include "config/catalogue/KIVDataBaseDescription.h"
#include "foundation/WideRegistry.h"
#include "platform/core/Exception.h"
#include "tests/config/ConfigFile.h"
#include "tests/support/Test.h"
#include "ui/translation/KivTypes.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::test {
namespace {

using List = TWideStringList;

constexpr wchar_t kRegistryBase[] = LR"(SOFTWARE\Brenvik\Korrin)";
constexpr wchar_t kSpracheKey[] = LR"(SOFTWARE\Brenvik\Korrin\Sprache)";

struct OpenedConfig : TKivConfigExe {
  using TKivConfig::DescriptionCache;
  using TKivConfig::ReadVariant;
  using TKivConfig::WriteVariant;
};

// Translates a text by putting the language in front of it, and fails for Italian.
std::wstring TagWithLanguage(std::wstring_view text) {
  if (GetCurrentLanguage() == L"IT") throw Exception(L"no Italian");
  return Concat({GetCurrentLanguage(), L":", StripMarker(text)});
}

std::optional<DWORD> TimeStampLogFile() {
  UniqueKey key;
  DWORD type = 0, value = 0, size = sizeof value;
  RegOpenKeyExW(HKEY_CURRENT_USER, kRegistryBase, 0, KEY_READ, key.Put());
  RegQueryValueExW(key.Get(), L"TimeStampLogFile", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  return type == REG_DWORD ? std::optional(value) : std::nullopt;
}

TEST_CASE("creating a configuration switches the time stamps on") {
  CreateScoped<TKivConfigExe>()->SetTimeStampLogFile(false);
  CHECK(TimeStampLogFile() == 0u);
  CHECK_FALSE(CreateScoped<TKivConfigExe>()->GetKorrinIstRunning());
  CHECK(TimeStampLogFile() == 1u);
}

TEST_CASE("the interface begins like IUnknown, and its references own nothing") {
  const ConfigFile config("<A>sa</A>");
  auto* unknown = reinterpret_cast<IUnknown*>(static_cast<IKivConfigNat*>(&*config));
  void* found = nullptr;
  CHECK(unknown->QueryInterface(__uuidof(IUnknown), &found) == S_OK);
  CHECK(found == unknown);
  CHECK(unknown->QueryInterface(__uuidof(IClassFactory), &found) == E_NOINTERFACE);
  CHECK_FALSE(found);
  unknown->AddRef();
  for (int i = 0; i < 3; ++i) CHECK(unknown->Release() != 0);
  REQUIRE(config.Object);
  CHECK(config->ReadString(L"A", {}) == L"a");
}

TEST_CASE("creating TKivConfig itself warns, and its operations throw") {
  static bool warned;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) WINAPI {
    if (HWND box = FindWindowW(L"#32770", L"TKivConfig")) warned = PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  const auto config = CreateScoped<TKivConfig>();
  KillTimer(nullptr, timer);
  CHECK(warned);
  CHECK_THROWS_AS(config->ReadString(L"A", {}), EInvalidOperation);
  CHECK_THROWS_AS(config->Refresh(), EInvalidOperation);
}

TEST_CASE("another main file empties the description cache") {
  const ConfigFile<OpenedConfig> config;
  config->DescriptionCache->Names.Add(L"stale");
  config->SetMainConfigFile(config.Path, true);
  CHECK(config->DescriptionCache->Names.Empty());
}

TEST_CASE("a variant takes the writes, and the reads of what it holds") {
  const ConfigFile<OpenedConfig> config("<A>splain</A><B>splain</B>");
  config->WriteVariant = L"V";
  config->WriteString(L"A", L"varied");
  CHECK(config->ReadString(L"A", {}) == L"plain");
  CHECK(config->ReadAttribute(L"Variants\\V\\A", L"Valid") == L"true");
  config->ReadVariant = L"V";
  CHECK(config->ReadString(L"A", {}) == L"varied");
  CHECK(config->ReadString(L"B", {}) == L"plain");
}

TEST_CASE("a current language falls back to English, then to the first of its list") {
  const struct {
    const wchar_t* ListKey;
    const wchar_t* CurrentKey;
    std::wstring (TKivConfig::*Get)();
  } kinds[] = {
      {L"VIEWER\\LANGUAGES", L"USER\\ViewerSprache", &TKivConfig::GetViewerSprache},
      {L"DATABASE\\LANGUAGES", L"USER\\DataBaseSprache", &TKivConfig::GetDataBaseSprache},
      {L"DATABASE\\Doku\\LANGUAGES", L"USER\\DokuSprache", &TKivConfig::GetDokuSprache},
  };
  const struct {
    List Languages;
    std::wstring_view Stored, Expected;
  } cases[] = {
      {{L"EN", L"DE"}, L"", L"DE"},   {{L"FR", L"IT"}, L"", L"FR"}, {{L"FR", L"IT"}, L"IT", L"IT"},
      {{L"DE", L"EN"}, L"de", L"EN"}, {{}, L"FR", L"DE"},
  };
  for (const auto& kind : kinds) {
    for (const auto& c : cases) {
      const ConfigFile config;
      config->WriteStringList(kind.ListKey, c.Languages);
      if (!c.Stored.empty()) config->WriteString(kind.CurrentKey, c.Stored);
      CHECK(((*config).*kind.Get)() == c.Expected);
    }
  }
}

TEST_CASE("the viewer keeps its language in the configuration, the authoring edition in the registry") {
  const ConfigFile config(
      "<VIEWER><LANGUAGES>lsFR|sEN</LANGUAGES></VIEWER><INSTALL><AVAILLANG>lsIT</AVAILLANG></INSTALL>");
  config->SetViewerSprache(L"JA");
  CHECK(config->ReadString(L"USER\\ViewerSprache", {}) == L"EN");
  CHECK(GetCurrentLanguage() == L"EN");
  CHECK(config->CheckSprache(SprachenKind::InstalledOrAll, L"JA") == L"IT");

  config->SetKorrinIstRunning(true);
  CHECK(config->GetViewerSprachen(false) == List{L"FR", L"EN"});
  CHECK(config->GetInstalledSprachen(true).Count() == 36);
  RegDeleteKeyW(HKEY_CURRENT_USER, kSpracheKey);
  CHECK(config->GetViewerSprache() == L"EN");
  config->SetViewerSprache(L"JA");
  CHECK(RegWideRead(HKEY_CURRENT_USER, kSpracheKey, L"Akt.Sprache", false) == L"JA");
  CHECK(config->ReadString(L"USER\\ViewerSprache", {}) == L"EN");
  SetCurrentLanguage(L"DE");
  CHECK(config->GetViewerSprache() == L"JA");
  CHECK(GetCurrentLanguage() == L"JA");

  RegWriteDword(HKEY_CURRENT_USER, kSpracheKey, L"Akt.Sprache", 1);
  CHECK(config->GetViewerSprache() == L"EN");
}

TEST_CASE("stored texts win over translations, and the current language survives") {
  const ConfigFile config(
      "<VIEWER><LANGUAGES>lsDE|sEN</LANGUAGES></VIEWER><T BVSP='ML'><EN>sYes</EN><FR>sOui</FR></T>");
  const ScopedValue hook(TranslateTextProc, &TagWithLanguage);
  SetCurrentLanguage(L"NL");
  TKivMultiSprache texts;
  texts.SetIsFile(true);
  texts.SetText(L"JA", L"stale");
  config->ReadMultiSprache(L"T", texts, L"!!Ja");
  CHECK(texts.LanguageCodes() == List{L"DE", L"EN", L"FR"});
  CHECK(texts.LanguageTexts() == List{L"DE:Ja", L"Yes", L"Oui"});
  CHECK_FALSE(texts.IsFile());

  config->WriteStringList(L"VIEWER\\LANGUAGES", {L"IT"});
  CHECK(Thrown([&] { config->TranslateMultiSprache(texts, L"!!Ja"); }) == L"no Italian");
  CHECK(GetCurrentLanguage() == L"NL");
}

TEST_CASE("writing a multi-language text replaces the stored ones, and file names are kept relative") {
  const ConfigFile config("<T><FR>sOui</FR></T>");
  TKivMultiSprache texts;
  texts.SetText(L"FR", L"");
  texts.SetText(L"EN", config.Folder / L"en.pdf");
  config->WriteMultiSprache(L"T", texts);
  CHECK(ListOf(&IKivConfigNat::ReadSubKeys, *config, L"T") == List{L"EN"});
  CHECK(config->ReadAttribute(L"T", L"BVSP") == L"ML");
  CHECK(config->ReadString(L"T\\EN", {}) == config.Folder / L"en.pdf");

  texts.SetIsFile(true);
  config->WriteMultiSprache(L"T", texts);
  CHECK(config->ReadString(L"T\\EN", {}) == L"en.pdf");
  TKivMultiSprache read;
  config->ReadMultiSprache(L"T", read, {});
  CHECK(read.IsFile());
  CHECK(read.LanguageTexts() == List{config.Folder / L"en.pdf"});
}

}  // namespace
}  // namespace bv::test
