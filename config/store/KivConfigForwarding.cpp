// The operations that TKivConfig hands to its store with no more than the key mapped.
#include "config/store/KivConfig.h"

namespace bv {

void TKivConfig::Clear() { RequireStore().Clear(); }

void TKivConfig::RefreshDom() { RequireStore().RefreshDom(); }

int TKivConfig::BeginCache() { return RequireStore().BeginCache(); }

int TKivConfig::EndCache() { return RequireStore().EndCache(); }

std::wstring TKivConfig::GetChangeId() { return RequireStore().GetChangeId(); }

void TKivConfig::SetChangeId(std::wstring_view id) { RequireStore().SetChangeId(id); }

std::wstring TKivConfig::GetCurrentChangeId() { return RequireStore().GetCurrentChangeId(); }

void TKivConfig::SetDllCallBackFunction(TConfigCallback callback) { RequireStore().SetDllCallBackFunction(callback); }

void TKivConfig::SetDllUTF8Mode(bool utf8) { RequireStore().SetDllUTF8Mode(utf8); }

void TKivConfig::SetRootDirectoryForWriteFileName(std::wstring_view folder) {
  RequireStore().SetRootDirectoryForWriteFileName(folder);
}

std::wstring TKivConfig::GetRootDirectoryForWriteFileName() {
  return RequireStore().GetRootDirectoryForWriteFileName();
}

std::wstring TKivConfig::ReadFileName(std::wstring_view key, std::wstring_view default_value) {
  return RequireStore().ReadFileName(MapKeyForRead(key), default_value);
}

void TKivConfig::ReadFileNameList(std::wstring_view key, TWideStringList& list) {
  RequireStore().ReadFileNameList(MapKeyForRead(key), list);
}

void TKivConfig::WriteFileName(std::wstring_view key, std::wstring_view file_name) {
  RequireStore().WriteFileName(MapKeyForWrite(key), file_name);
}

void TKivConfig::WriteFileNameList(std::wstring_view key, const TWideStringList& list) {
  RequireStore().WriteFileNameList(MapKeyForWrite(key), list);
}

RawData TKivConfig::ReadRawData(std::wstring_view key) { return RequireStore().ReadRawData(MapKeyForRead(key)); }

std::wstring TKivConfig::ReadString(std::wstring_view key, std::wstring_view default_value) {
  return RequireStore().ReadString(MapKeyForRead(key), default_value);
}

void TKivConfig::ReadStringList(std::wstring_view key, TWideStringList& list) {
  RequireStore().ReadStringList(MapKeyForRead(key), list);
}

void TKivConfig::WriteString(std::wstring_view key, std::wstring_view value) {
  RequireStore().WriteString(MapKeyForWrite(key), value);
}

void TKivConfig::WriteBool(std::wstring_view key, bool value) { RequireStore().WriteBool(MapKeyForWrite(key), value); }

bool TKivConfig::ReadBool(std::wstring_view key, bool default_value) {
  return RequireStore().ReadBool(MapKeyForRead(key), default_value);
}

void TKivConfig::WriteStringList(std::wstring_view key, const TWideStringList& list) {
  RequireStore().WriteStringList(MapKeyForWrite(key), list);
}

void TKivConfig::WriteSubKeys(std::wstring_view key, const TWideStringList& names) {
  RequireStore().WriteSubKeys(MapKeyForWrite(key), names);
}

void TKivConfig::DeleteSubKeys(std::wstring_view key) { RequireStore().DeleteSubKeys(MapKeyForWrite(key)); }

void TKivConfig::DeleteKey(std::wstring_view key) { RequireStore().DeleteKey(MapKeyForWrite(key)); }

void TKivConfig::DeleteAttribute(std::wstring_view key, std::wstring_view name) {
  RequireStore().DeleteAttribute(MapKeyForWrite(key), name);
}

void TKivConfig::DeleteValue(std::wstring_view key) { RequireStore().DeleteValue(MapKeyForWrite(key)); }

void TKivConfig::ReadSubKeys(std::wstring_view key, TWideStringList& list) {
  RequireStore().ReadSubKeys(MapKeyForRead(key), list);
}

void TKivConfig::ReadAllSubKeys(std::wstring_view key, TWideStringList& list) {
  RequireStore().ReadAllSubKeys(MapKeyForRead(key), list);
}

int TKivConfig::ReadInteger(std::wstring_view key, int default_value) {
  return RequireStore().ReadInteger(MapKeyForRead(key), default_value);
}

void TKivConfig::WriteInteger(std::wstring_view key, int value) {
  RequireStore().WriteInteger(MapKeyForWrite(key), value);
}

long double TKivConfig::ReadFloat(std::wstring_view key, long double default_value) {
  return RequireStore().ReadFloat(MapKeyForRead(key), default_value);
}

void TKivConfig::WriteFloat(std::wstring_view key, long double value) {
  RequireStore().WriteFloat(MapKeyForWrite(key), value);
}

void TKivConfig::WriteFont(std::wstring_view key, const TFont& font) {
  RequireStore().WriteFont(MapKeyForWrite(key), font);
}

void TKivConfig::ReadFont(std::wstring_view key, TFont& font, const TFont* default_font) {
  RequireStore().ReadFont(MapKeyForRead(key), font, default_font);
}

void TKivConfig::WriteRect(std::wstring_view key, const RECT& rect) {
  RequireStore().WriteRect(MapKeyForWrite(key), rect);
}

void TKivConfig::ReadRect(std::wstring_view key, RECT& rect) { RequireStore().ReadRect(MapKeyForRead(key), rect); }

void TKivConfig::WriteVersion(long double version) { RequireStore().WriteVersion(version); }

long double TKivConfig::ReadVersion() { return RequireStore().ReadVersion(); }

void TKivConfig::ReadAttributeList(std::wstring_view key, TWideStringList& list) {
  RequireStore().ReadAttributeList(MapKeyForRead(key), list);
}

std::wstring TKivConfig::ReadAttribute(std::wstring_view key, std::wstring_view name) {
  return RequireStore().ReadAttribute(MapKeyForRead(key), name);
}

void TKivConfig::WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  RequireStore().WriteAttribute(MapKeyForWrite(key), name, value);
}

int TKivConfig::ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value) {
  return RequireStore().ReadIntegerAttribute(MapKeyForRead(key), name, default_value);
}

void TKivConfig::WriteIntegerAttribute(std::wstring_view key, std::wstring_view name, int value) {
  RequireStore().WriteIntegerAttribute(MapKeyForWrite(key), name, value);
}

bool TKivConfig::ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value) {
  return RequireStore().ReadBoolAttribute(MapKeyForRead(key), name, default_value);
}

void TKivConfig::WriteBoolAttribute(std::wstring_view key, std::wstring_view name, bool value) {
  RequireStore().WriteBoolAttribute(MapKeyForWrite(key), name, value);
}

long double TKivConfig::ReadFloatAttribute(std::wstring_view key, std::wstring_view name, long double default_value) {
  return RequireStore().ReadFloatAttribute(MapKeyForRead(key), name, default_value);
}

void TKivConfig::WriteFloatAttribute(std::wstring_view key, std::wstring_view name, long double value) {
  RequireStore().WriteFloatAttribute(MapKeyForWrite(key), name, value);
}

void TKivConfig::WriteProgVersiontoBVK(std::wstring_view key, std::wstring_view version) {
  RequireStore().WriteProgVersiontoBVK(key, version);
}

std::wstring TKivConfig::GetFileForKey(std::wstring_view key) { return RequireStore().GetFileForKey(key); }

bool TKivConfig::SetFileForKey(std::wstring_view prefix, std::wstring_view file_name, bool raise_on_error) {
  return RequireStore().SetFileForKey(prefix, file_name, raise_on_error);
}

void TKivConfig::ClearFiles() { RequireStore().ClearFiles(); }

bool TKivConfig::DisableFileForKey(std::wstring_view prefix, bool disabled) {
  return RequireStore().DisableFileForKey(prefix, disabled);
}

bool TKivConfig::HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  return RequireStore().HasAttributeOnPath(key, name, value);
}

bool TKivConfig::HasFiles() { return RequireStore().HasFiles(); }

bool TKivConfig::IsReadOnly(bool show_message) { return RequireStore().IsReadOnly(show_message); }

bool TKivConfig::IsEqual(TKivConfig& other, std::wstring_view key) { return RequireStore().IsEqual(other, key); }

std::wstring TKivConfig::MakeUserCfg(std::wstring_view template_file) {
  return RequireStore().MakeUserCfg(template_file);
}

bool TKivConfig::IsNewUserCfg() { return RequireStore().IsNewUserCfg(); }

std::wstring TKivConfig::UpdateUserCfg() { return RequireStore().UpdateUserCfg(); }

std::wstring TKivConfig::GetUserCfgDir() { return RequireStore().GetUserCfgDir(); }

std::wstring TKivConfig::GetUserDataDir() { return RequireStore().GetUserDataDir(); }

bool TKivConfig::CompareAndUpdateUserCfg(std::wstring_view template_file) {
  return RequireStore().CompareAndUpdateUserCfg(template_file);
}

bool TKivConfig::KeyExists(std::wstring_view key) { return RequireStore().KeyExists(MapKeyForRead(key)); }

std::wstring TKivConfig::MakeAbsoluteFileName(std::wstring_view key, std::wstring_view file_name) {
  return RequireStore().MakeAbsoluteFileName(key, file_name);
}

std::wstring TKivConfig::MakeRelativeFileName(std::wstring_view key, std::wstring_view file_name) {
  return RequireStore().MakeRelativeFileName(key, file_name);
}

std::wstring TKivConfig::GetMainConfigFile() { return RequireStore().GetMainConfigFile(); }

void TKivConfig::SetKorrinIstRunning(bool running) { RequireStore().SetKorrinIstRunning(running); }

bool TKivConfig::GetKorrinIstRunning() { return RequireStore().GetKorrinIstRunning(); }

void TKivConfig::ExtractTexte(TWideStringList& lines, const TWideStringList* languages) {
  RequireStore().ExtractTexte(lines, languages);
}

void TKivConfig::WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) {
  RequireStore().WriteRawData(MapKeyForWrite(key), type, value);
}

bool TKivConfig::GetUseLocalPath() { return RequireStore().GetUseLocalPath(); }

}  // namespace bv
