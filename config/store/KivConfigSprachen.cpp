// The languages and the multi-language texts of TKivConfig.
#include "config/store/KeyPath.h"
#include "config/store/KivConfig.h"
#include "config/store/MultiSpracheLayout.h"
#include "foundation/WideRegistry.h"
#include "ui/translation/KivTypes.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

// This one stands in for a missing list and a missing setting; kFallbackSprache comes into play
// later, when a requested language is not in a list.
constexpr std::wstring_view kDefaultSprache = L"DE";
constexpr std::wstring_view kFallbackSprache = L"EN";

// Where the viewer keeps its language, and where below RegistryBase the authoring edition does.
constexpr std::wstring_view kViewerSpracheKey = L"USER\\ViewerSprache";
constexpr std::wstring_view kSpracheRegistryKey = L"\\Sprache";
constexpr std::wstring_view kSpracheRegistryValue = L"Akt.Sprache";

}  // namespace

// The result is never empty: a key that is missing, empty or of another type gives the list "DE".
// The callers can therefore rely on a first item.
TWideStringList TKivConfig::ReadSprachen(std::wstring_view key) {
  TWideStringList list;
  ReadStringList(key, list);
  if (list.Empty()) list.Add(kDefaultSprache);
  return list;
}

// The flag has an effect only when the host is the authoring edition; otherwise the configured
// list counts, whatever the flag says.
TWideStringList TKivConfig::GetViewerSprachen(bool all_in_authoring) {
  return all_in_authoring && GetKorrinIstRunning() ? GetAllSprachen() : ReadSprachen(L"VIEWER\\LANGUAGES");
}

TWideStringList TKivConfig::GetInstalledSprachen(bool all_in_authoring) {
  return all_in_authoring && GetKorrinIstRunning() ? GetAllSprachen() : ReadSprachen(L"INSTALL\\AVAILLANG");
}

TWideStringList TKivConfig::GetDataBaseSprachen() { return ReadSprachen(L"DATABASE\\LANGUAGES"); }

TWideStringList TKivConfig::GetDokuSprachen() { return ReadSprachen(L"DATABASE\\Doku\\LANGUAGES"); }

TWideStringList TKivConfig::GetAllSprachen() {
  TWideStringList list;
  for (const std::wstring_view language : kAllSprachen) list.Add(language);
  return list;
}

TWideStringList TKivConfig::SprachenOf(SprachenKind kind) {
  switch (kind) {
    case SprachenKind::ViewerOrAll: return GetViewerSprachen(true);
    case SprachenKind::Viewer: return GetViewerSprachen(false);
    case SprachenKind::DataBase: return GetDataBaseSprachen();
    case SprachenKind::Doku: return GetDokuSprachen();
    case SprachenKind::InstalledOrAll: return GetInstalledSprachen(true);
  }
  // Reached for a kind that no case names. CheckSprache answers the empty list with "DE".
  return {};
}

bool TKivConfig::ListHasSprache(const TWideStringList& list, std::wstring_view language) {
  return list.Contains(language);
}

// Turns any wish into a language of the list. The order is: the language itself, "EN", the first
// item. With the list "DE", "FR", "EN" a wish for "IT" gives "EN"; with "DE", "FR" it gives "DE".
std::wstring TKivConfig::CheckSprache(SprachenKind kind, std::wstring_view language) {
  const TWideStringList list = SprachenOf(kind);
  for (const std::wstring_view candidate : {language, kFallbackSprache}) {
    if (ListHasSprache(list, candidate)) return std::wstring(candidate);
  }
  return list.Empty() ? std::wstring(kDefaultSprache) : list[0];
}

// Besides returning the language, this makes it the current one of the program, so a call is not a
// mere read.
std::wstring TKivConfig::GetViewerSprache() {
  std::wstring language;
  if (GetKorrinIstRunning()) {
    const std::wstring key = Concat({RegistryBase, kSpracheRegistryKey});
    // When the registry cannot be read, or has no such value, the language stays empty and the
    // check below moves on to its fallbacks, "EN" first. The viewer's branch starts from "DE"
    // instead.
    IgnoreErrors([&] { language = RegWideReadDef(HKEY_CURRENT_USER, key, kSpracheRegistryValue, {}); });
    language = CheckSprache(SprachenKind::ViewerOrAll, language);
  } else {
    language = CheckSprache(SprachenKind::Viewer, ReadString(kViewerSpracheKey, kDefaultSprache));
  }
  SetCurrentLanguage(language);
  return language;
}

// Stores and activates the checked language, which may differ from the one asked for. In the
// authoring edition a failed registry write is ignored and the language still changes for the
// running program.
void TKivConfig::SetViewerSprache(std::wstring_view language) {
  const bool authoring = GetKorrinIstRunning();
  const std::wstring checked = CheckSprache(authoring ? SprachenKind::ViewerOrAll : SprachenKind::Viewer, language);
  if (authoring) {
    const std::wstring key = Concat({RegistryBase, kSpracheRegistryKey});
    IgnoreErrors([&] { RegWideWriteCreate(HKEY_CURRENT_USER, key, kSpracheRegistryValue, checked); });
  } else {
    WriteString(kViewerSpracheKey, checked);
  }
  SetCurrentLanguage(checked);
}

std::wstring TKivConfig::GetDataBaseSprache() {
  return CheckSprache(SprachenKind::DataBase, ReadString(L"USER\\DataBaseSprache", kDefaultSprache));
}

std::wstring TKivConfig::GetDokuSprache() {
  return CheckSprache(SprachenKind::Doku, ReadString(L"USER\\DokuSprache", kDefaultSprache));
}

// The translations of the German text form the base, and the stored texts are merged in last. That
// order matters, because TranslateMultiSprache clears the object it is given.
void TKivConfig::ReadMultiSprache(std::wstring_view key, TKivMultiSprache& texts, std::wstring_view german_text) {
  texts.ClearTexts();
  // A missing attribute reads as empty, so such a key counts as holding texts, not file names.
  texts.SetIsFile(ReadAttribute(key, kMultiSpracheAttribute) == kMultiSpracheFile);
  if (!german_text.empty()) TranslateMultiSprache(texts, german_text);

  TWideStringList languages;
  ReadSubKeys(key, languages);
  TKivMultiSprache stored;
  stored.SetIsFile(texts.IsFile());
  // Each direct sub-key is named by its language code. File names come back absolute, since
  // ReadFileName resolves them against the folder of the key.
  for (const std::wstring& language : languages) {
    const std::wstring path = PartPath(key, language);
    stored.SetText(language, stored.IsFile() ? ReadFileName(path, {}) : ReadString(path, {}));
  }
  texts.MergeTexts(stored);
}

void TKivConfig::WriteMultiSprache(std::wstring_view key, const TKivMultiSprache& texts) {
  OneChange change(*this);
  // Clears the old languages first; otherwise one that has no text any more would keep its former
  // sub-key and reappear on the next read. The key's own attributes are not touched by this.
  DeleteSubKeys(key);
  WriteAttribute(key, kMultiSpracheAttribute, texts.IsFile() ? kMultiSpracheFile : kMultiSpracheText);
  for (int i = 0; i < texts.Count(); ++i) {
    const std::wstring& text = texts.LanguageTexts()[i];
    // An empty text gets no sub-key, so it reads back like a language that was never stored.
    if (text.empty()) continue;
    const std::wstring path = PartPath(key, texts.LanguageCodes()[i]);
    if (texts.IsFile()) {
      WriteFileName(path, text);
    } else {
      WriteString(path, text);
    }
  }
}

// TranslateText takes no language and works in the current one, so the loop switches that for each
// viewer language.
void TKivConfig::TranslateMultiSprache(TKivMultiSprache& texts, std::wstring_view german_text) {
  const TWideStringList languages = GetViewerSprachen(false);
  texts.ClearTexts();
  // The previous language is captured here, before the first switch, and is set again on every way
  // out, also when a translation throws.
  ScopeExit restore([previous = GetCurrentLanguage()] { SetCurrentLanguage(previous); });
  for (const std::wstring& language : languages) {
    SetCurrentLanguage(language);
    texts.SetText(language, TranslateText(german_text));
  }
}

}  // namespace bv
