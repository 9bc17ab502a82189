// INI files held wholly in memory: read once, and written back only when something has changed.
// Section names and keys are compared without case. Errors of the file system pass to the caller as EStreamError. A
// write that a line of the file cannot hold throws EConvertError and changes nothing (CheckKeyLine of IniSections.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/IniSections.h"
#include "platform/core/DateTime.h"
#include "platform/core/Scope.h"
#include "platform/core/StringList.h"

namespace bv {

class TFont;

class TBigIniFile : NonCopyable {
 public:
  // Loads the file at once; a missing one is empty. To load with options, start without a name and use SetFileName.
  explicit TBigIniFile(std::wstring_view file_name = {}, bool force_unicode = false);
  // Flushes, and ignores a failure: call FlushFile first to learn of one.
  virtual ~TBigIniFile();

  const std::wstring& FileName() const { return file_name_; }
  // Flushes the present file and loads the new one. When that cannot be read, the object is empty and has no file.
  void SetFileName(std::wstring_view name);

  // Adds the sections of a file without binding the object to it. Dropping a duplicate section sets Modified. A line
  // that is not valid UTF-8 reads as if it were not there, and is written back in its place.
  virtual void LoadFromFile(std::wstring_view name);
  virtual void Clear();
  // Writes the file when Modified: as UTF-16 if it was read as UTF-16 or UTF-8 or with ForceUnicode, else in the
  // system's code page. A line that was not valid UTF-8 goes into an 8-bit file as it was read, and into a UTF-16 one
  // as 8-bit text in the system's code page. After a failure the previous file is whole and Modified still set.
  virtual void FlushFile();
  virtual void UpdateFile() { FlushFile(); }

  virtual bool HasSection(std::wstring_view section);
  virtual bool SectionExists(std::wstring_view section) { return HasSection(section); }
  // Alone among the lookups, this one heeds the key's case.
  virtual bool ValueExists(std::wstring_view section, std::wstring_view key);

  // The typed reads also give the default for a text that is not of their type. An integer may be hexadecimal, after
  // "0x" or "$". Dates, times and floating-point numbers are in the user's formats.
  virtual std::wstring ReadString(std::wstring_view section, std::wstring_view key, std::wstring_view default_value);
  virtual int ReadInteger(std::wstring_view section, std::wstring_view key, int default_value);
  virtual bool ReadBool(std::wstring_view section, std::wstring_view key, bool default_value);
  virtual double ReadFloat(std::wstring_view section, std::wstring_view key, double default_value);
  virtual TDateTime ReadDate(std::wstring_view section, std::wstring_view key, TDateTime default_value);
  virtual TDateTime ReadTime(std::wstring_view section, std::wstring_view key, TDateTime default_value);
  virtual TDateTime ReadDateTime(std::wstring_view section, std::wstring_view key, TDateTime default_value);

  // Replaces the target's content with the section names.
  virtual void ReadSections(TWideStringList& target);
  // These append: a section's keys, a section's lines, and the lines that a flush would write.
  virtual void ReadSection(std::wstring_view section, TWideStringList& target);
  virtual void ReadSectionValues(std::wstring_view section, TWideStringList& target);
  virtual void ReadAll(TWideStringList& target);

  // An empty key erases the section; with all three empty, the file is flushed.
  virtual void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value);
  virtual void WriteInteger(std::wstring_view section, std::wstring_view key, int value);
  virtual void WriteBool(std::wstring_view section, std::wstring_view key, bool value);
  virtual void WriteFloat(std::wstring_view section, std::wstring_view key, double value);
  virtual void WriteDate(std::wstring_view section, std::wstring_view key, TDateTime value);
  virtual void WriteTime(std::wstring_view section, std::wstring_view key, TDateTime value);
  virtual void WriteDateTime(std::wstring_view section, std::wstring_view key, TDateTime value);

  // A missing section is created, empty.
  virtual void DeleteKey(std::wstring_view section, std::wstring_view key);
  virtual void EraseSection(std::wstring_view section);

  // Of two loaded sections with one name, true (and no handler) keeps the first and false the second. The handler may
  // move lines between them.
  std::function<bool(std::wstring_view name, TWideStringList& first_lines, TWideStringList& second_lines)>
      OnDuplicateSection;

  bool ClearBeforeReadSectionValues = false;
  bool SemicolonComments = false;  // lines that start with ";" are dropped
  // What loading does to each line.
  bool DropLinesWithoutEquals = false;
  bool TrimAroundEquals = false;
  bool StripValueQuotes = false;
  bool TrimTrailingBlanks = false;

  bool Modified = false;
  bool FileIsUnicode = false;  // the file last loaded was UTF-16
  bool FileIsUtf8 = false;
  bool ForceUnicode = false;

 protected:
  struct KeyPlace {
    IniSection* Section;  // null when it is missing and was not to be created
    int Index;            // the id of the key's line in the section, or -1
  };
  KeyPlace FindSectionKey(std::wstring_view section, std::wstring_view key, bool create);
  // Null when there is none.
  IniSection* FindSection(std::wstring_view section);

  TSectionList Sections;
  int CurrentSectionIndex = 0;  // where FindSectionKey starts looking

 private:
  void ApplyLineOptions(std::wstring& line) const;
  // Returns whether a section was dropped.
  bool MergeDuplicateSections();
  bool AskKeepFirst(IniSection& first, IniSection& second);

  std::wstring file_name_;
};

class TBiggerIniFile : public TBigIniFile {
 public:
  using TBigIniFile::TBigIniFile;

  // Hexadecimal digits without a prefix. Any other text throws EConvertError.
  virtual int ReadHex(std::wstring_view section, std::wstring_view key, int default_value);
  virtual void WriteHex(std::wstring_view section, std::wstring_view key, int value);

  // Deletes the key instead of writing the default.
  virtual void WriteBoolDef(std::wstring_view section, std::wstring_view key, bool value, bool default_value);

  // Returns `font`. A value with fewer than nine elements throws EListError and leaves the font as it was.
  virtual TFont& ReadFont(std::wstring_view section, std::wstring_view key, TFont& font);
  virtual void WriteFont(std::wstring_view section, std::wstring_view key, const TFont& font);

  // Items under `prefix` and their number, counted from `base`. How many there are stands under "Count", or with
  // `prefixed_count` under `prefix` and "Count". Reading appends, a default for each item that is missing; a count
  // beyond the section's lines is damage and reads no further than that or the last item that is there, and never
  // more entries than the section has characters.
  virtual void ReadNumberedList(std::wstring_view section, TWideStringList& target, std::wstring_view default_value,
                                std::wstring_view prefix, int base, bool prefixed_count);
  virtual void WriteNumberedList(std::wstring_view section, const TWideStringList& source, std::wstring_view prefix,
                                 int base, bool prefixed_count);

  // Nothing happens when the new name is empty or differs only in case. The line is written before the old one goes.
  virtual void RenameKey(std::wstring_view section, std::wstring_view old_key, std::wstring_view new_key);
  // Does not test whether the new name is in use. A name that a header cannot hold throws when there is a section to
  // rename.
  virtual void RenameSection(std::wstring_view old_name, std::wstring_view new_name);
  // Replaces all lines of the section that reads see. Throws for a line that would not load as written
  // (CheckSectionLine of IniSections.h).
  virtual void WriteSectionValues(std::wstring_view section, const TWideStringList& source);
};

}  // namespace bv
