// The store over the host. It keeps no settings: each operation is a command to the host's CallConfig, is derived from
// such commands, or is refused. docs/host-interface.md has the protocol.
#pragma once

#include <array>
#include <memory>

#include "config/store/KivConfigStore.h"

namespace bv {

// What the host raises arrives as a BVException. A text or list that does not fit a buffer throws Exception before
// anything is sent, and so does every command before SetDllCallBackFunction. All operations share two buffers, so the
// host must not call back into the store between writing an answer and returning.
class TKivConfigNatDll : public TKivConfigStore {
 public:
  static constexpr std::size_t kBufferSize = 256000;

  TKivConfigNatDll();

  // Answered here.
  void SetDllCallBackFunction(TConfigCallback callback) override { HostCallback = callback; }
  // The protocol is UTF-8 in both modes.
  void SetDllUTF8Mode(bool /*utf8*/) override {}
  std::wstring GetRootDirectoryForWriteFileName() override { return {}; }

  // Sent to the host. ReadInteger throws EConvertError for an answer that is no integer; ReadVersion gives 0.
  // ReadRawData gives the type code as the host answers it, and is true by the type only for one of the four;
  // WriteRawData throws BVException for any other before it sends anything.
  int BeginCache() override;
  int EndCache() override;
  int Refresh() override;
  std::wstring GetCurrentChangeId() override;
  RawData ReadRawData(std::wstring_view key) override;
  void WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) override;
  std::wstring ReadString(std::wstring_view key, std::wstring_view default_value) override;
  void WriteString(std::wstring_view key, std::wstring_view value) override;
  bool ReadBool(std::wstring_view key, bool default_value) override;
  void WriteBool(std::wstring_view key, bool value) override;
  int ReadInteger(std::wstring_view key, int default_value) override;
  void WriteInteger(std::wstring_view key, int value) override;
  void ReadStringList(std::wstring_view key, TWideStringList& list) override;
  void WriteStringList(std::wstring_view key, const TWideStringList& list) override;
  bool KeyExists(std::wstring_view key) override;
  void DeleteKey(std::wstring_view key) override;
  void ReadSubKeys(std::wstring_view key, TWideStringList& list) override;
  void WriteSubKeys(std::wstring_view key, const TWideStringList& names) override;
  void ReadAttributeList(std::wstring_view key, TWideStringList& list) override;
  std::wstring ReadAttribute(std::wstring_view key, std::wstring_view name) override;
  void WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) override;
  void DeleteAttribute(std::wstring_view key, std::wstring_view name) override;
  bool HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) override;
  long double ReadVersion() override;
  std::wstring GetFileForKey(std::wstring_view key) override;
  bool DisableFileForKey(std::wstring_view prefix, bool disabled) override;
  bool HasFiles() override;
  bool IsReadOnly(bool show_message) override;
  std::wstring GetMainConfigFile() override;
  bool GetKorrinIstRunning() override;

  // Refused.
  void Clear() override { Refuse(L"Clear"); }
  void RefreshDom() override { Refuse(L"RefreshDom"); }
  void SetRootDirectoryForWriteFileName(std::wstring_view) override { Refuse(L"SetRootDirectoryForWriteFileName"); }
  void DeleteValue(std::wstring_view) override { Refuse(L"DeleteValue"); }
  void WriteRect(std::wstring_view, const RECT&) override { Refuse(L"WriteRect"); }
  void ReadRect(std::wstring_view, RECT&) override { Refuse(L"ReadRect"); }
  void WriteVersion(long double) override { Refuse(L"WriteVersion"); }
  void WriteProgVersiontoBVK(std::wstring_view, std::wstring_view) override { Refuse(L"WriteProgVersiontoBVK"); }
  bool SetFileForKey(std::wstring_view, std::wstring_view, bool) override { Refuse(L"SetFileForKey"); }
  void ClearFiles() override { Refuse(L"ClearFiles"); }
  bool IsEqual(TKivConfig&, std::wstring_view) override { Refuse(L"IsEqual"); }
  std::wstring MakeUserCfg(std::wstring_view) override { Refuse(L"MakeUserCfg"); }
  bool IsNewUserCfg() override { Refuse(L"IsNewUserCfg"); }
  std::wstring UpdateUserCfg() override { Refuse(L"UpdateUserCfg"); }
  bool CompareAndUpdateUserCfg(std::wstring_view) override { Refuse(L"CompareAndUpdateUserCfg"); }
  bool SetMainConfigFile(std::wstring_view, bool) override { Refuse(L"SetMainConfigFile"); }
  void SetKorrinIstRunning(bool) override { Refuse(L"SetKorrinIstRunning"); }
  void ExtractTexte(TWideStringList&, const TWideStringList*) override { Refuse(L"ExtractTexte"); }

 private:
  enum class Command;
  using Buffer = std::array<char, kBufferSize>;

  // The one place that calls the host.
  int CallHostConfig(Command code, const char* key, const char* value, char* buffer);

  // These send a command with the emptied ResultBuffer, and give the host's result or its answer.
  int Ask(Command code, const char* key, const char* value);
  std::string_view AskText(Command code, const char* key, const char* value);
  bool AskBool(Command code, const char* key, const char* value);
  void AskList(Command code, std::wstring_view key, TWideStringList& list);

  void SendList(Command code, std::wstring_view key, const TWideStringList& list);

  TConfigCallback HostCallback = nullptr;
  const std::unique_ptr<Buffer> ResultBuffer;
  const std::unique_ptr<Buffer> ValueBuffer;
};

}  // namespace bv
