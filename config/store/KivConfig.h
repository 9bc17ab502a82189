// The configuration object that every part of the system holds. It forwards to the store that it owns, and adds the
// catalogue's languages, multi-language texts and database description.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/store/KivConfigIntf.h"
#include "config/store/UpdateBracket.h"
#include "platform/core/Component.h"

namespace bv {

class TKivDataBaseDescription;
class TKivDataBaseField;
class TKivMultiSprache;
class TStuecklistenDescriptionCache;

// The language table.
inline constexpr std::wstring_view kAllSprachen[] = {L"DE", L"EN", L"FR", L"ES", L"IT", L"PT", L"US", L"EL", L"BG",
                                                     L"ZH", L"DA", L"ET", L"FI", L"HE", L"IW", L"JA", L"KO", L"HR",
                                                     L"LV", L"LT", L"AR", L"NL", L"NO", L"PL", L"RO", L"RU", L"SV",
                                                     L"SK", L"SL", L"CS", L"TR", L"HU", L"SR", L"PB", L"FA", L"UK"};

// The list of languages that a language is checked against.
enum class SprachenKind { ViewerOrAll, Viewer, DataBase, Doku, InstalledOrAll };

// Only descendants are meant to be created: their constructors set Store. Without a store every forwarded operation
// throws EInvalidOperation; the store's own exceptions pass through.
class TKivConfig : public TComponent, public NonCounting<IKivConfigNat> {
 public:
  // Throws when the registry cannot be written.
  TKivConfig();
  ~TKivConfig() override;

  // Appends the tables of the catalogue database of that version to `description`.
  virtual void BuildDataBaseDescription(TKivDataBaseDescription& description, long double version);
  // Stores the settings that belong to the field's data type below `path`, in one change of the file.
  virtual void WriteFieldTypeConfiguration(std::wstring_view path, const TKivDataBaseField& field);

  // The configured languages of each kind; "DE" when there are none. With `all_in_authoring` the authoring edition
  // answers with the whole language table.
  TWideStringList GetViewerSprachen(bool all_in_authoring);
  TWideStringList GetInstalledSprachen(bool all_in_authoring);
  TWideStringList GetDataBaseSprachen();
  TWideStringList GetDokuSprachen();
  static TWideStringList GetAllSprachen();

  // Codes are compared exactly.
  static bool ListHasSprache(const TWideStringList& list, std::wstring_view language);
  // `language` when the list of that kind has it, else "EN" when it has that, else its first entry.
  std::wstring CheckSprache(SprachenKind kind, std::wstring_view language);

  // The current languages, checked. The viewer language also becomes the translation language; the authoring edition
  // keeps it in the registry.
  virtual std::wstring GetViewerSprache();
  void SetViewerSprache(std::wstring_view language);
  std::wstring GetDataBaseSprache();
  std::wstring GetDokuSprache();

  // The texts stored below `key`. Viewer languages without one get the translation of `german_text`, if that is given.
  void ReadMultiSprache(std::wstring_view key, TKivMultiSprache& texts, std::wstring_view german_text);
  // Replaces the texts stored below `key`, in one change of the file (see OneChange). Empty texts and the default text
  // are not stored.
  void WriteMultiSprache(std::wstring_view key, const TKivMultiSprache& texts);
  // Makes `texts` the translations of `german_text` into every viewer language.
  void TranslateMultiSprache(TKivMultiSprache& texts, std::wstring_view german_text);

  // Writes the registry switch of that name.
  void SetTimeStampLogFile(bool value);

  // Whether `store` is the one that this object forwards to.
  bool ForwardsTo(const IKivConfigNat& store) const { return Store == &store; }

  // IKivConfigNat. Refresh and SetMainConfigFile also empty DescriptionCache and take over the current change id;
  // CopyFrom runs in one update bracket.
  void Clear() override;
  void RefreshDom() override;
  int BeginCache() override;
  int EndCache() override;
  int Refresh() override;
  std::wstring GetChangeId() override;
  void SetChangeId(std::wstring_view id) override;
  std::wstring GetCurrentChangeId() override;
  void SetDllCallBackFunction(TConfigCallback callback) override;
  void SetDllUTF8Mode(bool utf8) override;
  void SetRootDirectoryForWriteFileName(std::wstring_view folder) override;
  std::wstring GetRootDirectoryForWriteFileName() override;
  std::wstring ReadFileName(std::wstring_view key, std::wstring_view default_value) override;
  void ReadFileNameList(std::wstring_view key, TWideStringList& list) override;
  void WriteFileName(std::wstring_view key, std::wstring_view file_name) override;
  void WriteFileNameList(std::wstring_view key, const TWideStringList& list) override;
  RawData ReadRawData(std::wstring_view key) override;
  std::wstring ReadString(std::wstring_view key, std::wstring_view default_value) override;
  void ReadStringList(std::wstring_view key, TWideStringList& list) override;
  void WriteString(std::wstring_view key, std::wstring_view value) override;
  void WriteBool(std::wstring_view key, bool value) override;
  bool ReadBool(std::wstring_view key, bool default_value) override;
  void WriteStringList(std::wstring_view key, const TWideStringList& list) override;
  void WriteSubKeys(std::wstring_view key, const TWideStringList& names) override;
  void DeleteSubKeys(std::wstring_view key) override;
  void DeleteKey(std::wstring_view key) override;
  void DeleteAttribute(std::wstring_view key, std::wstring_view name) override;
  void DeleteValue(std::wstring_view key) override;
  void ReadSubKeys(std::wstring_view key, TWideStringList& list) override;
  void ReadAllSubKeys(std::wstring_view key, TWideStringList& list) override;
  int ReadInteger(std::wstring_view key, int default_value) override;
  void WriteInteger(std::wstring_view key, int value) override;
  long double ReadFloat(std::wstring_view key, long double default_value) override;
  void WriteFloat(std::wstring_view key, long double value) override;
  void WriteFont(std::wstring_view key, const TFont& font) override;
  void ReadFont(std::wstring_view key, TFont& font, const TFont* default_font) override;
  void WriteRect(std::wstring_view key, const RECT& rect) override;
  void ReadRect(std::wstring_view key, RECT& rect) override;
  void WriteVersion(long double version) override;
  long double ReadVersion() override;
  void ReadAttributeList(std::wstring_view key, TWideStringList& list) override;
  std::wstring ReadAttribute(std::wstring_view key, std::wstring_view name) override;
  void WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) override;
  int ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value) override;
  void WriteIntegerAttribute(std::wstring_view key, std::wstring_view name, int value) override;
  bool ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value) override;
  void WriteBoolAttribute(std::wstring_view key, std::wstring_view name, bool value) override;
  long double ReadFloatAttribute(std::wstring_view key, std::wstring_view name, long double default_value) override;
  void WriteFloatAttribute(std::wstring_view key, std::wstring_view name, long double value) override;
  void WriteProgVersiontoBVK(std::wstring_view key, std::wstring_view version) override;
  std::wstring GetFileForKey(std::wstring_view key) override;
  bool SetFileForKey(std::wstring_view prefix, std::wstring_view file_name, bool raise_on_error) override;
  void ClearFiles() override;
  bool DisableFileForKey(std::wstring_view prefix, bool disabled) override;
  bool HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) override;
  bool HasFiles() override;
  bool IsReadOnly(bool show_message) override;
  void CopyFrom(TKivConfig& source, std::wstring_view key) override;
  bool IsEqual(TKivConfig& other, std::wstring_view key) override;
  std::wstring MakeUserCfg(std::wstring_view template_file) override;
  bool IsNewUserCfg() override;
  std::wstring UpdateUserCfg() override;
  std::wstring GetUserCfgDir() override;
  std::wstring GetUserDataDir() override;
  bool CompareAndUpdateUserCfg(std::wstring_view template_file) override;
  bool KeyExists(std::wstring_view key) override;
  std::wstring MakeAbsoluteFileName(std::wstring_view key, std::wstring_view file_name) override;
  std::wstring MakeRelativeFileName(std::wstring_view key, std::wstring_view file_name) override;
  bool SetMainConfigFile(std::wstring_view file_name, bool raise_on_error) override;
  std::wstring GetMainConfigFile() override;
  void SetKorrinIstRunning(bool running) override;
  bool GetKorrinIstRunning() override;
  void ExtractTexte(TWideStringList& lines, const TWideStringList* languages) override;
  void WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) override;
  bool GetUseLocalPath() override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The variants that reads look up first and that writes go to. While they are empty, keys pass unchanged.
  std::wstring ReadVariant;
  std::unique_ptr<TStuecklistenDescriptionCache> DescriptionCache;
  std::wstring WriteVariant;
  // A key below HKEY_CURRENT_USER.
  std::wstring RegistryBase;
  // A component that this object owns.
  IKivConfigNat* Store = nullptr;

 private:
  friend struct ChangeCalls;

  IKivConfigNat& RequireStore() const;
  // A write of several values, for a store that knows one; over the host nothing.
  void BeginChange();
  void EndChange();

  std::wstring MapKeyForRead(std::wstring_view key);
  std::wstring MapKeyForWrite(std::wstring_view key);
  void MarkVariantValid(std::wstring_view key, std::wstring_view variant);

  TWideStringList ReadSprachen(std::wstring_view key);
  TWideStringList SprachenOf(SprachenKind kind);
};

}  // namespace bv
