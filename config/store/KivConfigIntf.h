// The one contract through which settings are read and written.
//
// A configuration is a tree of keys, addressed by paths such as "USER\ViewerSprache". The empty path is the root, a
// trailing backslash is ignored, and case matters. A key has ordered sub-keys, ordered attributes and at most one typed
// value. A read gives its default, or an empty list, when the key is missing or holds another type; a write creates the
// keys on its way. A list that is read into is emptied first. Trailing white space of a value is not kept.
// A store that cannot serve an operation throws Exception: "Funktion: <name> kann in ... nicht verwendet werden".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Interface.h"
#include "platform/core/StringList.h"
#include "platform/core/Win32.h"

namespace bv {

class TFont;
class TKivConfig;

// The type code of a value. A host may answer any number, and only these four are types.
enum class ValueType : std::int32_t { String, Integer, Boolean, List };

constexpr bool IsValueType(ValueType type) { return type >= ValueType::String && type <= ValueType::List; }

struct RawData {
  // Whether the key holds a value. Only a host may report one of a type that is not among the four.
  bool Typed = false;
  ValueType Type = ValueType::String;
  // The stored text without its type letter.
  std::wstring Value;

  bool operator==(const RawData&) const = default;
};

// The host's CallConfig. It writes its answer to `buffer`, and for some commands to `value`.
using TConfigCallback = int(WINAPI*)(int code, const char* key, const char* value, char* buffer);

// A reference to the interface owns nothing: each implementation is a component and lives as long as its owner.
// The order of the operations, which follow the three basic ones, is fixed.
class IKivConfigNat : public IInterface {
 public:
  // The same as ClearFiles.
  virtual void Clear() = 0;

  // Reads the main file again.
  virtual void RefreshDom() = 0;

  // Open and close an update bracket (see UpdateBracket); brackets nest. Inside one, changes are collected and the
  // files are not examined; the outermost EndCache writes each changed file once. Outside, every change is written at
  // once, and the file store takes an operation that writes several values as one change. The result, as that of
  // Refresh, is the host's; 0 where there is none.
  virtual int BeginCache() = 0;
  virtual int EndCache() = 0;

  // Drops whatever the store holds in memory about the settings.
  virtual int Refresh() = 0;

  // The change id that was last taken over, and the one that holds now.
  virtual std::wstring GetChangeId() = 0;
  virtual void SetChangeId(std::wstring_view id) = 0;
  virtual std::wstring GetCurrentChangeId() = 0;

  // The connection of the store over the host.
  virtual void SetDllCallBackFunction(TConfigCallback callback) = 0;
  virtual void SetDllUTF8Mode(bool utf8) = 0;

  // The folder that file names in values are relative to; when empty, the folder of the file that serves the key.
  virtual void SetRootDirectoryForWriteFileName(std::wstring_view folder) = 0;
  virtual std::wstring GetRootDirectoryForWriteFileName() = 0;

  // Strings and lists whose file names are stored relative and read absolute.
  virtual std::wstring ReadFileName(std::wstring_view key, std::wstring_view default_value) = 0;
  virtual void ReadFileNameList(std::wstring_view key, TWideStringList& list) = 0;
  virtual void WriteFileName(std::wstring_view key, std::wstring_view file_name) = 0;
  virtual void WriteFileNameList(std::wstring_view key, const TWideStringList& list) = 0;

  // The value of whatever type.
  virtual RawData ReadRawData(std::wstring_view key) = 0;

  virtual std::wstring ReadString(std::wstring_view key, std::wstring_view default_value) = 0;
  virtual void ReadStringList(std::wstring_view key, TWideStringList& list) = 0;
  virtual void WriteString(std::wstring_view key, std::wstring_view value) = 0;
  virtual void WriteBool(std::wstring_view key, bool value) = 0;
  virtual bool ReadBool(std::wstring_view key, bool default_value) = 0;
  virtual void WriteStringList(std::wstring_view key, const TWideStringList& list) = 0;

  // Makes the direct sub-keys exactly `names`: new ones are appended, those not named deleted, the others untouched.
  virtual void WriteSubKeys(std::wstring_view key, const TWideStringList& names) = 0;
  virtual void DeleteSubKeys(std::wstring_view key) = 0;

  // Removes the key with all below it. The root is emptied and stays.
  virtual void DeleteKey(std::wstring_view key) = 0;
  virtual void DeleteAttribute(std::wstring_view key, std::wstring_view name) = 0;
  virtual void DeleteValue(std::wstring_view key) = 0;

  // The names of the direct sub-keys; the paths, relative to `key`, of all descendants, each before its own.
  virtual void ReadSubKeys(std::wstring_view key, TWideStringList& list) = 0;
  virtual void ReadAllSubKeys(std::wstring_view key, TWideStringList& list) = 0;

  // Integers have a type of their own; floating-point numbers are strings with "." as decimal separator.
  virtual int ReadInteger(std::wstring_view key, int default_value) = 0;
  virtual void WriteInteger(std::wstring_view key, int value) = 0;
  virtual long double ReadFloat(std::wstring_view key, long double default_value) = 0;
  virtual void WriteFloat(std::wstring_view key, long double value) = 0;

  // Below the sub-key "TFont". What is not stored comes from `default_font`, or without one is black Arial of 8 points.
  virtual void WriteFont(std::wstring_view key, const TFont& font) = 0;
  virtual void ReadFont(std::wstring_view key, TFont& font, const TFont* default_font) = 0;

  // Below the sub-key "Rect". ReadRect leaves `rect` as it is when none is stored.
  virtual void WriteRect(std::wstring_view key, const RECT& rect) = 0;
  virtual void ReadRect(std::wstring_view key, RECT& rect) = 0;

  // The format version of the main file; 1.0 when it has none. The file store throws EConvertError for one that is no
  // number.
  virtual void WriteVersion(long double version) = 0;
  virtual long double ReadVersion() = 0;

  // One line "name|value" for each attribute. A missing attribute reads as empty, or as the default.
  virtual void ReadAttributeList(std::wstring_view key, TWideStringList& list) = 0;
  virtual std::wstring ReadAttribute(std::wstring_view key, std::wstring_view name) = 0;
  virtual void WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) = 0;
  virtual int ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value) = 0;
  virtual void WriteIntegerAttribute(std::wstring_view key, std::wstring_view name, int value) = 0;
  virtual bool ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value) = 0;
  virtual void WriteBoolAttribute(std::wstring_view key, std::wstring_view name, bool value) = 0;
  virtual long double ReadFloatAttribute(std::wstring_view key, std::wstring_view name, long double default_value) = 0;
  virtual void WriteFloatAttribute(std::wstring_view key, std::wstring_view name, long double value) = 0;

  // Stamps the file that serves the key with the version of the program.
  virtual void WriteProgVersiontoBVK(std::wstring_view key, std::wstring_view version) = 0;

  // The file that serves a key is the one mounted at the longest prefix of it.
  virtual std::wstring GetFileForKey(std::wstring_view key) = 0;

  // Mounts a further file. One that cannot be read is not mounted: that throws, or gives false.
  virtual bool SetFileForKey(std::wstring_view prefix, std::wstring_view file_name, bool raise_on_error) = 0;

  // Unmounts every file; GetMainConfigFile keeps its answer.
  virtual void ClearFiles() = 0;

  // Switches the files mounted at exactly this prefix off or on. Returns whether there is one.
  virtual bool DisableFileForKey(std::wstring_view prefix, bool disabled) = 0;

  // Whether the root or a key on the way down to `key` has the attribute with this value.
  virtual bool HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) = 0;

  // Whether any file is mounted.
  virtual bool HasFiles() = 0;

  // Whether the main file cannot be written; the user is told so on request.
  virtual bool IsReadOnly(bool show_message) = 0;

  // Replaces the sub-keys by those of `source` and takes over the key's own value and attributes.
  virtual void CopyFrom(TKivConfig& source, std::wstring_view key) = 0;

  // Whether both hold the same value texts, attributes and sub-keys, in the same order, from `key` down.
  virtual bool IsEqual(TKivConfig& other, std::wstring_view key) = 0;

  // Creates the user file from the template's key "USER" unless it exists, and returns its name.
  virtual std::wstring MakeUserCfg(std::wstring_view template_file) = 0;

  // Whether the last MakeUserCfg created the file.
  virtual bool IsNewUserCfg() = 0;

  // Copies the parts of "USER" that the catalogue prescribes from the main file to the user file; returns its name.
  virtual std::wstring UpdateUserCfg() = 0;

  // The folder of the user file, and the personal data folder that it lies below.
  virtual std::wstring GetUserCfgDir() = 0;
  virtual std::wstring GetUserDataDir() = 0;

  // Adds the template's keys below "USER" that the user file lacks. Returns whether there were any.
  virtual bool CompareAndUpdateUserCfg(std::wstring_view template_file) = 0;

  // The root always exists.
  virtual bool KeyExists(std::wstring_view key) = 0;

  // Put the key's folder (see SetRootDirectoryForWriteFileName) in front of a relative name, and take it off again.
  virtual std::wstring MakeAbsoluteFileName(std::wstring_view key, std::wstring_view file_name) = 0;
  virtual std::wstring MakeRelativeFileName(std::wstring_view key, std::wstring_view file_name) = 0;

  // Unmounts every file and mounts this one at the empty prefix. A name with a "?" always throws.
  virtual bool SetMainConfigFile(std::wstring_view file_name, bool raise_on_error) = 0;
  virtual std::wstring GetMainConfigFile() = 0;

  // Whether the host is the authoring edition.
  virtual void SetKorrinIstRunning(bool running) = 0;
  virtual bool GetKorrinIstRunning() = 0;

  // A line "key:GUID<tab>language<tab>text" for each multi-language text of the main file and each of `languages`, or
  // of kAllSprachen. A text without a GUID is given one.
  virtual void ExtractTexte(TWideStringList& lines, const TWideStringList* languages) = 0;

  // Stores the text as a value of that type; throws for a type that does not exist.
  virtual void WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) = 0;

  // The setting "INSTALL\USELOCALPATH".
  virtual bool GetUseLocalPath() = 0;

 protected:
  ~IKivConfigNat() = default;
};

}  // namespace bv
