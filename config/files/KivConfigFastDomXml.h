// A configuration document: one file and its tree, kept in step, with the typed operations of IKivConfigNat.
//
// The file is read again when another process has changed it or the last read has grown old. A change is saved at
// once or, inside an update bracket or a write of several values, at its end; a save that fails throws and leaves the
// file whole, and changes to a read-only file are dropped without a word. When the file cannot be parsed the user is
// shown why and BVException is thrown; the previous tree stays, and every change throws until the file has been read
// again.
//
// No save undoes what another process has written: when the file turns out not to be the one that was read, it is read
// again and the unsaved changes are made anew on top of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/files/FastBVKReader.h"
#include "config/store/KivConfigIntf.h"
#include "platform/core/DateTime.h"

namespace bv {

// Comes from Create or CreateScoped: freeing it inside a bracket saves the pending changes.
class TKivConfigXMLFast : public TComponent {
 public:
  // ---- The file

  const std::wstring& FileName() const { return file_name_; }
  // Reads the file when it exists. A missing one is created by the first access.
  void SetFileName(std::wstring_view file_name);
  // Whether the file has been read or created since.
  bool IsLoaded() const { return LoadStamp != 0; }
  // Also drops the changes that an open bracket has collected.
  void RefreshDom() { ReadXmlFile(); }
  // A file that someone else holds does not count as read-only.
  bool IsReadOnly() const;

  // Opening the outermost bracket reads the file. An EndCache without an open bracket does nothing.
  void BeginCache();
  void EndCache();

  // Open and close a write of several values (see OneChange) that the file takes as one change: outside a bracket it
  // is saved and read again once, when the outermost closes, as after a single write. Opening reads nothing, and an
  // EndChange without an open one does nothing.
  void BeginChange() { ++ChangeDepth; }
  void EndChange();

  // ---- Values

  // The element's text with its type letter, trimmed.
  std::wstring ReadRaw(std::wstring_view key, std::wstring_view default_text);
  void WriteRaw(std::wstring_view key, std::wstring_view text);
  RawData ReadRawData(std::wstring_view key);
  void WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value);

  std::wstring ReadString(std::wstring_view key, std::wstring_view default_value);
  void WriteString(std::wstring_view key, std::wstring_view value);
  int ReadInteger(std::wstring_view key, int default_value);
  void WriteInteger(std::wstring_view key, int value);
  bool ReadBool(std::wstring_view key, bool default_value);
  void WriteBool(std::wstring_view key, bool value);
  // Returns the status: "OK" when the key holds a list, else empty.
  std::wstring ReadStringList(std::wstring_view key, TWideStringList& list);
  void WriteStringList(std::wstring_view key, const TWideStringList& list);
  void DeleteValue(std::wstring_view key);

  // ---- Keys and attributes. The const operations answer from the tree as it is, without a look at the file.

  bool KeyExists(std::wstring_view key) const { return Tree.ElementExists(key); }
  void ReadSubKeys(std::wstring_view key, TWideStringList& list) const { Tree.GetChildNames(key, list); }
  void ReadAllSubKeys(std::wstring_view key, TWideStringList& list) const;
  void WriteSubKeys(std::wstring_view key, const TWideStringList& names);
  void DeleteKey(std::wstring_view key);

  void ReadAttributeList(std::wstring_view key, TWideStringList& list) const;
  bool HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) const;
  std::wstring ReadAttribute(std::wstring_view key, std::wstring_view name);
  int ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value);
  bool ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value);
  void WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value);
  void DeleteAttribute(std::wstring_view key, std::wstring_view name);

  // ---- Rectangle lists

  // The highest index; negative when there is no entry.
  int ReadRectCount(std::wstring_view key);
  // A side that is not stored as a number is 0.
  RECT ReadRectEntry(std::wstring_view key, int index);
  // Fills the front of `rects` when there is room for all entries, and otherwise leaves it alone.
  void ReadRectList(std::wstring_view key, std::span<RECT> rects);
  void WriteRectList(std::wstring_view key, std::span<const RECT> rects);

  // ---- The whole file

  // 1.0 when the file has no version. Throws EConvertError for one that is no number.
  long double ReadVersion();
  void WriteVersion(long double version);
  void WriteProgVersion(std::wstring_view version);

  // IKivConfigNat::CopyFrom between documents, in one bracket.
  void CopyKeyFrom(TKivConfigXMLFast& source, std::wstring_view key);
  void ExtractTexte(TWideStringList& lines, const TWideStringList* languages);

  // Where the store has mounted the document.
  std::wstring MountPrefix;

 protected:
  void BeforeDestruction() override;

 private:
  enum class Access { Reading, Writing };

  // Tells one state of a file from the next even when the writer's clock is behind ours.
  struct FileStamp {
    TDateTime WriteTime;
    std::int64_t Size;

    bool operator==(const FileStamp&) const = default;
  };

  // A change of a tree that can be made again later, so it owns its arguments. Returns whether a save is due.
  using Edit = std::function<bool(TBVKConnector&)>;

  // An element's text, or with a name one of its attributes.
  struct WrittenValue {
    std::wstring Key;
    std::optional<std::wstring> Attribute;
  };
  // A value as it was before a read of the file would have changed it.
  struct ValueAsWritten {
    const WrittenValue* Value;
    std::wstring Text;
  };

  // Whole seconds after which the file is read again in any case.
  static constexpr int ReloadAge = 599;
  static constexpr std::wstring_view kVersionAttribute = L"Version";

  // Precedes every access to the tree.
  void CheckReload(Access access);
  // Every change of the tree goes through here, with the value that it writes when a read of the saved file may give
  // that back otherwise (see ValueToReadBack).
  void Change(Edit edit, std::optional<WrittenValue> written = std::nullopt);
  // `value` as the text of the element at `key`, or as its attribute, when a read of the saved file may give it back
  // otherwise; none when it reads back as written.
  static std::optional<WrittenValue> ValueToReadBack(std::wstring_view key, std::optional<std::wstring_view> attribute,
                                                     std::wstring_view value);
  // Gives the values written since the file was read what a read of the saved file gives back, as they are when single
  // writes make the next change. Returns those that this changed.
  std::vector<ValueAsWritten> ReadBackValues();
  void RestoreValues(const std::vector<ValueAsWritten>& values);
  void FileChanged();

  void ReadXmlFile();
  void LoadXMLFile(std::wstring_view file_name);
  // A new file gives way to one that has turned up meanwhile, which is read instead.
  void SaveXMLFile(bool is_new);
  // Writes the tree, unless there is a file with another content than the one last read or saved.
  bool WriteOverKnownContent();

  bool InBracket() const { return BracketDepth > 0; }
  // Whether a change is held back for the end of a bracket or of a write of several values.
  bool Collecting() const { return InBracket() || change_collects_; }
  bool IsFileNewer() const;
  std::optional<FileStamp> StampOnDisk() const;
  void ShowParserMessages();
  void ThrowIfUnreadable() const;
  // The value of `key` when it is of that type.
  std::optional<std::wstring> ReadTyped(std::wstring_view key, ValueType type);

  TBVKConnector Tree;
  std::wstring file_name_;
  // When the file was last read, or its own time after a save; 0 before the first read.
  TDateTime LoadStamp = 0;
  // When the file's time was last looked at.
  TDateTime LastCheck = 0;
  // Not empty while the file cannot be parsed.
  TWideStringList ParserMessages;
  int BracketDepth = 0;
  // Writes of several values that are open, and whether one of them holds a change that the file lacks.
  int ChangeDepth = 0;
  bool change_collects_ = false;
  // The tree holds a change that the file lacks.
  bool Dirty = false;
  // Reads in a row that found the file missing.
  int FailedReads = 0;
  // The file as it was last read or saved. Only its whole content tells it from one that another process has written
  // in the same second and with the same size.
  std::optional<FileStamp> known_stamp_;
  std::optional<std::string> known_content_;
  // What has been done to the tree since then.
  std::vector<Edit> unsaved_edits_;
  // The values written since the file was read that a read may give back otherwise, and whether single writes would
  // have read the file again since then, where a write of several values has not.
  std::vector<WrittenValue> unread_values_;
  bool read_back_due_ = false;
  // Other windows' handlers may run while a save waits or the error form is shown. They make do with the tree as it is.
  bool reread_suspended_ = false;
};

// Throws the error of an operation that needs a file before there is one.
[[noreturn]] void RaiseNoConfigFile();

}  // namespace bv
