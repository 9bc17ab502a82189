// The base of the stores: the operations that every store derives from its others in the same way.
#pragma once

#include <string>
#include <string_view>

#include "config/store/KivConfigIntf.h"
#include "platform/core/Component.h"

namespace bv {

class TKivConfigStore : public TComponent, public NonCounting<IKivConfigNat> {
 public:
  std::wstring GetChangeId() override;
  void SetChangeId(std::wstring_view id) override;
  std::wstring ReadFileName(std::wstring_view key, std::wstring_view default_value) override;
  void ReadFileNameList(std::wstring_view key, TWideStringList& list) override;
  void WriteFileName(std::wstring_view key, std::wstring_view file_name) override;
  void WriteFileNameList(std::wstring_view key, const TWideStringList& list) override;
  void DeleteSubKeys(std::wstring_view key) override;
  void ReadAllSubKeys(std::wstring_view key, TWideStringList& list) override;
  long double ReadFloat(std::wstring_view key, long double default_value) override;
  void WriteFloat(std::wstring_view key, long double value) override;
  void WriteFont(std::wstring_view key, const TFont& font) override;
  void ReadFont(std::wstring_view key, TFont& font, const TFont* default_font) override;
  int ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value) override;
  void WriteIntegerAttribute(std::wstring_view key, std::wstring_view name, int value) override;
  bool ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value) override;
  void WriteBoolAttribute(std::wstring_view key, std::wstring_view name, bool value) override;
  long double ReadFloatAttribute(std::wstring_view key, std::wstring_view name, long double default_value) override;
  void WriteFloatAttribute(std::wstring_view key, std::wstring_view name, long double value) override;
  void CopyFrom(TKivConfig& source, std::wstring_view key) override;
  std::wstring GetUserCfgDir() override;
  std::wstring GetUserDataDir() override;
  std::wstring MakeAbsoluteFileName(std::wstring_view key, std::wstring_view file_name) override;
  std::wstring MakeRelativeFileName(std::wstring_view key, std::wstring_view file_name) override;
  bool GetUseLocalPath() override;

  // Open and close a write of several values (see OneChange), which each file that it changes takes as one change.
  // Here they do nothing: the store over the host sends each write as it comes, and nothing more.
  virtual void BeginChange() {}
  virtual void EndChange() {}

 protected:
  // `place` is where the store runs, as its refusals name it: "Exe" or "Plugin". It must outlive the store.
  explicit TKivConfigStore(std::wstring_view place) : place_(place) {}

  // Throws the Exception that says that `operation` cannot be used with this store.
  [[noreturn]] void Refuse(std::wstring_view operation) const;

  std::wstring ChangeId;

 private:
  // The folder that the file names below `key` are relative to, with one trailing backslash.
  std::wstring BaseFolder(std::wstring_view key);
  std::wstring PersonalDataDir();

  std::wstring_view place_;
};

// Throws BVException unless `type` is one of the four, as every WriteRawData does.
void CheckValueType(ValueType type);

// Throws the BVException that says that a configuration file cannot hold `name` as the name of a key or an attribute.
[[noreturn]] void RaiseNameNotAllowed(std::wstring_view name);

// Replaces the items of `list` by `items`. A sorted list stays sorted, and is sorted only once.
void FillList(TWideStringList& list, TWideStringList items);

}  // namespace bv
