// Translation of texts and of whole forms. A text to be translated is marked: "!!" and then the German text, which is
// its key in the language libraries. Where no translation is found, the German text shows without the marks.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace bv {

class TBVLPluginManager;
class TFont;

inline constexpr std::wstring_view kTranslationMarker = L"!!";
// The language of the keys, and the current one after the start.
inline constexpr std::wstring_view kKeyLanguage = L"DE";

// ---- What the rest of the system calls

std::wstring GetCurrentLanguage();
void SetCurrentLanguage(std::wstring_view language);

// `text` in `language`, or in the current language when that is empty. A text without marks comes back as it is.
std::wstring TranslateText(std::wstring_view text, std::wstring_view language = {});
// The same for a text in code page 1252.
std::wstring TranslateAnsiText(std::string_view text, std::wstring_view language = {});

// Translates the texts of a form and of all that it owns, and gives its controls the user-interface font. It can be
// called again after a change of language.
void TranslateForm(TComponent& form);

// ---- The engine

// After the end, when forms may still be going, the language is empty and stays so, and texts only lose their marks.
void StartTranslation();
void EndTranslation();

// Valid until the language is set again.
std::wstring_view GetEngineLanguage();
void SetEngineLanguage(std::wstring_view language);

// Makes `manager` the source of the default hooks and has it load its libraries. It stays its owner's.
void InstallLanguageManager(TBVLPluginManager& manager);
// Null before one is installed and after it has been freed.
TBVLPluginManager* LanguageManager();

// TranslateComponent for the component and for everything it owns, directly or not.
void TranslateComponentTree(TComponent& component);
// Sets the font and translates the text properties and the texts peculiar to the component's class.
void TranslateComponent(TComponent& component);
// Translates a published text property, if the component has it and it is not empty.
void TranslateStringProperty(TComponent* component, std::string_view property_name);

// Gives the name to each published font of a control that has a parent. Other components are left alone.
void ApplyUIFontName(TComponent& component, std::wstring_view font_name);
void SetFontNameUnlessSymbol(TFont& font, std::wstring_view name);
std::wstring GetFormFontName();

// ---- The hooks, through which every translation goes

using TTranslateTextProc = std::wstring (*)(std::wstring_view text);
using TTranslatePropertyProc = std::wstring (*)(TComponent& component, std::wstring_view text,
                                                std::wstring_view property_key);

extern constinit TTranslateTextProc TranslateTextProc;
extern constinit TTranslatePropertyProc TranslatePropertyProc;

// The default hooks, which ask the language manager. Without one, a text only loses its marks.
std::wstring TranslateMarkedText(std::wstring_view text);
std::wstring TranslatePropertyText(TComponent& component, std::wstring_view text, std::wstring_view property_key);

// ---- What hooks are made of

inline bool IsMarkedText(std::wstring_view text) { return text.starts_with(kTranslationMarker); }
// The text from its third character on.
std::wstring_view StripMarker(std::wstring_view text);

// Whether `text` is what the language manager answers when it has no text in `language`: the code, in any case, and "?"
// or "??".
bool IsMissingText(std::wstring_view text, std::wstring_view language);

// What a component remembers of a translated property, whose marked text is gone. The component owns it.
class TUebersetzungsobject : public TComponent {
 public:
  TUebersetzungsobject(std::wstring_view property_key, int text_id, std::wstring_view untranslated_text)
      : PropertyKey(property_key), TextId(text_id), UntranslatedText(untranslated_text) {}

  std::wstring PropertyKey;
  int TextId;
  std::wstring UntranslatedText;
};

// Where a property hook finds its texts.
struct TextSource {
  // The id of a German key; below 1 when it has none.
  int (*IdOfKey)(std::wstring_view language, std::wstring_view key);
  // The text of an id, or the mark of a missing text.
  std::wstring (*TextOfId)(std::wstring_view language, int id);
};

// The value of a property in the current language. An id that the component remembers for `property_key` wins while
// the language has a text for it; otherwise a marked `text` is looked up and its id remembered.
std::wstring TranslatePropertyFrom(const TextSource& source, TComponent& component, std::wstring_view text,
                                   std::wstring_view property_key);

}  // namespace bv
