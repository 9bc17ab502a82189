// Finds and loads the language libraries, and answers which id a German text has and what an id says in a language.
//
// A language library is a DLL in the host program's folder, named FileName + "lang_" + language + "." + Extension.
// Its string table holds its n texts at the ids 1 to n; the German one also holds their keys at Offset + 1 to
// Offset + n.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/StringList.h"
#include "ui/translation/BVLPlugin.h"

namespace bv {

using TBVLBeforeLoadEvent = std::function<void(TComponent& sender, std::string_view file_name, bool& allow_load)>;
using TBVLAfterLoadEvent = std::function<void(TComponent& sender, std::string_view file_name)>;

// Language codes are found in any case; of two libraries with the same code the one loaded first answers.
class TBVLPluginManager : public TComponent {
 public:
  static constexpr int kDefaultOffset = 4000;

  virtual std::string GetExtension() const { return extension_; }
  // Throws Exception unless it has 1 to 3 characters.
  virtual void SetExtension(std::string_view extension);
  std::string Version() const { return "1.0"; }

  // Loads every library of the folder. One that fails gets a message box, and the scan goes on.
  virtual void LoadLanguagePlugins();
  // Loads one library, and keeps it when it is of the same build as the German one, or else as the first one loaded.
  // Throws what TBVLPlugin::LoadFromFile throws.
  virtual void LoadLanguagePlugin(std::wstring_view file_name);

  int PluginCount() const { return static_cast<int>(plugins_.size()); }
  // Throws Exception for an index outside the list.
  virtual TBVLPlugin& GetPlugin(int index) const;
  // Throws EListError for an index outside the list.
  virtual void DeletePlugin(int index);
  virtual void ClearPlugins();

  // Null when no library has that code.
  TBVLPlugin* FindPluginByCode(std::string_view code) const;
  virtual bool HasLanguage(std::string_view code) const;
  // The number of texts; 0 when no library has that code.
  virtual int GetMaxEntryOf(std::string_view code) const;

  // The id of a German text (without marks), -1 when the German library lacks it. `language` makes no difference.
  virtual int GetTextId(std::wstring_view language, std::wstring_view key);
  // The text in `language`, else in English, else the code and "?" (no such text) or "??" (no such library).
  virtual std::wstring GetLanguageText(std::string_view language, int id) const;
  // What the library of `language` answers, without recourse to English; nothing when there is no such library.
  virtual std::optional<std::wstring> GetLanguageTextRaw(std::string_view language, int id) const;

  // The codes of the libraries in the order of their loading.
  virtual TStringList GetLanguageCodes() const;
  virtual TWideStringList GetLanguageCodesW() const;
  // The same joined by ",".
  virtual std::string GetLanguageCodesText() const;
  // A line "code|full name|language id|file name in lower case" for each library.
  virtual TWideStringList GetLanguageDescriptions() const;

  const Property* FindProperty(std::string_view name) const override;

  // What the names of the libraries begin with.
  std::string FileName;
  // The distance from a text's id to that of its key. It doubles when the German library has this many texts or more.
  int Offset = kDefaultOffset;

  TNotifyEvent OnBeforeLoading;
  TNotifyEvent OnAfterLoading;
  // These two get the file's name without its folder. OnAfterLoad follows each library that loaded without error.
  TBVLBeforeLoadEvent OnBeforeLoad;
  TBVLAfterLoadEvent OnAfterLoad;

 protected:
  virtual void DoBeforeLoading();
  virtual void DoAfterLoading();
  // Whether the file may be loaded.
  virtual bool DoBeforeLoad(std::string_view file_name);
  virtual void DoAfterLoad(std::string_view file_name);

 private:
  struct KeyHash : std::hash<std::wstring_view> {
    using is_transparent = void;
  };

  void LoadReportingErrors(std::wstring_view file_name);
  void BuildTextIdMap();
  void AttachTextIdToAll(std::wstring_view key, int id);

  std::string extension_ = "DLL";
  std::vector<std::unique_ptr<TBVLPlugin>> plugins_;
  std::wstring ReferenceVersion;
  // From the German key to the text id. Hashed: bisection among thousands of keys costs more than reading the text.
  std::unordered_map<std::wstring, int, KeyHash, std::equal_to<>> TextIdMap;
};

}  // namespace bv
