// The state of the engine and the translation of texts. The walk over components is in ComponentTranslation.cpp.
#include "ui/translation/_LanguageDLL.h"

#include <algorithm>

#include "foundation/_4string.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"
#include "ui/translation/BVL_PluginMan.h"

namespace bv {
namespace {

constexpr int kFirstTextId = 1;

struct Engine {
  std::wstring CurrentLanguage{kKeyLanguage};
  Watch<TBVLPluginManager> Manager;
};

constinit Global<Engine> engine;

// Needs an installed manager.
constexpr TextSource kLanguageLibraries{
    .IdOfKey = [](std::wstring_view language,
                  std::wstring_view key) { return engine->Manager->GetTextId(language, key); },
    .TextOfId = [](std::wstring_view language,
                   int id) { return engine->Manager->GetLanguageText(WideToAnsi(language), id); },
};

// The text of `id`, or `key` when that is no id or the language has no text for it.
std::wstring TextOrKey(const TextSource& source, std::wstring_view language, int id, std::wstring_view key) {
  if (id < kFirstTextId) return std::wstring(key);
  std::wstring text = source.TextOfId(language, id);
  if (IsMissingText(text, language)) text = key;
  return text;
}

}  // namespace

constinit TTranslateTextProc TranslateTextProc = TranslateMarkedText;
constinit TTranslatePropertyProc TranslatePropertyProc = TranslatePropertyText;

void StartTranslation() {
  TranslateTextProc = TranslateMarkedText;
  TranslatePropertyProc = TranslatePropertyText;
  engine.Create();
}

void EndTranslation() { engine.Destroy(); }

std::wstring_view GetEngineLanguage() { return engine ? engine->CurrentLanguage : std::wstring_view(); }

void SetEngineLanguage(std::wstring_view language) {
  if (engine) engine->CurrentLanguage = language;
}

std::wstring GetCurrentLanguage() { return std::wstring(GetEngineLanguage()); }

void SetCurrentLanguage(std::wstring_view language) { SetEngineLanguage(language); }

void InstallLanguageManager(TBVLPluginManager& manager) {
  engine->Manager = &manager;
  manager.LoadLanguagePlugins();
}

TBVLPluginManager* LanguageManager() { return engine ? engine->Manager.Get() : nullptr; }

std::wstring TranslateText(std::wstring_view text, std::wstring_view language) {
  if (language.empty() || !engine) return TranslateTextProc(text);
  const ScopedValue other_language(engine->CurrentLanguage, std::wstring(language));
  return TranslateTextProc(text);
}

std::wstring TranslateAnsiText(std::string_view text, std::wstring_view language) {
  return TranslateText(AnsiToWideCp1252(text), language);
}

std::wstring_view StripMarker(std::wstring_view text) {
  return text.substr(std::min(text.size(), kTranslationMarker.size()));
}

bool IsMissingText(std::wstring_view text, std::wstring_view language) {
  // The manager marks a missing text with the library's code, in capitals, whatever case the language was asked in.
  if (text.size() < language.size() || !SameText(text.substr(0, language.size()), language)) return false;
  text.remove_prefix(language.size());
  return text == L"?" || text == L"??";
}

std::wstring TranslateMarkedText(std::wstring_view text) {
  if (!IsMarkedText(text)) return std::wstring(text);
  const std::wstring_view key = StripMarker(text);
  if (!LanguageManager()) return std::wstring(key);
  return TextOrKey(kLanguageLibraries, GetEngineLanguage(), kLanguageLibraries.IdOfKey(kKeyLanguage, key), key);
}

std::wstring TranslatePropertyText(TComponent& component, std::wstring_view text, std::wstring_view property_key) {
  if (!LanguageManager()) return WideRemoveAll(text, kTranslationMarker);
  return TranslatePropertyFrom(kLanguageLibraries, component, text, property_key);
}

std::wstring TranslatePropertyFrom(const TextSource& source, TComponent& component, std::wstring_view text,
                                   std::wstring_view property_key) {
  const std::wstring language = GetCurrentLanguage();
  std::wstring result(text);

  // The newest record decides.
  bool found = false;
  component.ForEachOwned<TUebersetzungsobject>([&](const TUebersetzungsobject& record) {
    if (record.PropertyKey != property_key) return;
    result = source.TextOfId(language, record.TextId);
    found = !IsMissingText(result, language);
    if (found) return;
    const std::wstring german = TextOrKey(source, kKeyLanguage, record.TextId, StripMarker(record.UntranslatedText));
    result = WideRemoveAll(german, kTranslationMarker);
  });
  if (found || !IsMarkedText(text)) return result;

  const std::wstring_view key = StripMarker(text);
  const int id = source.IdOfKey(kKeyLanguage, key);
  if (id >= kFirstTextId) Create<TUebersetzungsobject>(component, property_key, id, text);
  return TextOrKey(source, language, id, key);
}

}  // namespace bv
