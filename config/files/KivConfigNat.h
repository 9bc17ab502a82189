// The store that keeps the settings in XML files, each mounted at a key prefix.
//
// A key is served by the file with the longest prefix that the key begins with, as plain text: "USER" also serves
// "USERDATA". Among equals the first mounted wins. An operation on a key that no file serves throws BVException.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/store/KivConfigStore.h"

namespace bv {

class TKivConfigXMLFast;

class TKivConfigNat : public TKivConfigStore {
 public:
  TKivConfigNat() : TKivConfigStore(L"Exe") {}

  void Clear() override;
  void RefreshDom() override;
  int BeginCache() override;
  int EndCache() override;
  int Refresh() override;
  std::wstring GetCurrentChangeId() override;
  void SetDllCallBackFunction(TConfigCallback callback) override;
  void SetDllUTF8Mode(bool utf8) override;
  void SetRootDirectoryForWriteFileName(std::wstring_view folder) override;
  std::wstring GetRootDirectoryForWriteFileName() override;
  RawData ReadRawData(std::wstring_view key) override;
  std::wstring ReadString(std::wstring_view key, std::wstring_view default_value) override;
  void ReadStringList(std::wstring_view key, TWideStringList& list) override;
  void WriteString(std::wstring_view key, std::wstring_view value) override;
  void WriteBool(std::wstring_view key, bool value) override;
  bool ReadBool(std::wstring_view key, bool default_value) override;
  void WriteStringList(std::wstring_view key, const TWideStringList& list) override;
  void WriteSubKeys(std::wstring_view key, const TWideStringList& names) override;
  void DeleteKey(std::wstring_view key) override;
  void DeleteAttribute(std::wstring_view key, std::wstring_view name) override;
  void DeleteValue(std::wstring_view key) override;
  void ReadSubKeys(std::wstring_view key, TWideStringList& list) override;
  void ReadAllSubKeys(std::wstring_view key, TWideStringList& list) override;
  int ReadInteger(std::wstring_view key, int default_value) override;
  void WriteInteger(std::wstring_view key, int value) override;
  void WriteRect(std::wstring_view key, const RECT& rect) override;
  void ReadRect(std::wstring_view key, RECT& rect) override;
  void WriteVersion(long double version) override;
  long double ReadVersion() override;
  void ReadAttributeList(std::wstring_view key, TWideStringList& list) override;
  std::wstring ReadAttribute(std::wstring_view key, std::wstring_view name) override;
  void WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) override;
  void WriteProgVersiontoBVK(std::wstring_view key, std::wstring_view version) override;
  std::wstring GetFileForKey(std::wstring_view key) override;
  bool SetFileForKey(std::wstring_view prefix, std::wstring_view file_name, bool raise_on_error) override;
  void ClearFiles() override;
  bool DisableFileForKey(std::wstring_view prefix, bool disabled) override;
  bool HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) override;
  bool HasFiles() override;
  bool IsReadOnly(bool show_message) override;
  bool IsEqual(TKivConfig& other, std::wstring_view key) override;
  std::wstring MakeUserCfg(std::wstring_view template_file) override;
  bool IsNewUserCfg() override;
  std::wstring UpdateUserCfg() override;
  bool CompareAndUpdateUserCfg(std::wstring_view template_file) override;
  bool KeyExists(std::wstring_view key) override;
  bool SetMainConfigFile(std::wstring_view file_name, bool raise_on_error) override;
  std::wstring GetMainConfigFile() override;
  void SetKorrinIstRunning(bool running) override;
  bool GetKorrinIstRunning() override;
  void ExtractTexte(TWideStringList& lines, const TWideStringList* languages) override;
  void WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) override;

  // On every mounted document.
  void BeginChange() override;
  void EndChange() override;

 private:
  class MountedDocument;

  TKivConfigXMLFast& FindDocumentForKey(std::wstring_view key) const;
  TKivConfigXMLFast& MainDocument() const { return FindDocumentForKey({}); }
  // The name of the user file, whose folder then exists.
  std::wstring PrepareUserFile();

  // In mount order. They are components of the store.
  std::vector<MountedDocument*> Documents;
  std::wstring MainFileName;
  bool HostMode = false;
  std::wstring RootFolder;
  bool UserCfgCreated = false;
};

}  // namespace bv
