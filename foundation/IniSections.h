// The sections of an INI file in memory, and what a line of the file can hold. Names and keys are compared without
// case.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/Text.h"

namespace bv {

// The part of a line before its first "="; none for a line without one.
std::optional<std::wstring_view> KeyOfLine(std::wstring_view line);

// Each throws EConvertError, naming the section or key and what it holds, for a text that a line of the file cannot
// hold, as it would load as something other than what was written: a line end or a NUL anywhere, "=" in a key, a key
// that starts with "[" with a value that ends with "]", and as a whole line one that is empty, only the end-of-file
// mark, or "[" to "]". What the load's options make of a line is the caller's choice and passes.
void CheckSectionName(std::wstring_view section);
void CheckKeyLine(std::wstring_view section, std::wstring_view key, std::wstring_view value);
// `index` counts from 0.
void CheckSectionLine(std::wstring_view section, int index, std::wstring_view line);

// A section's lines, without its header, and an index over their keys.
class IniSection {
 public:
  explicit IniSection(std::wstring_view name) : Name(name) {}

  const TWideStringList& Lines() const { return lines_; }
  // For any other change than those below. The reference is not to be kept beyond it.
  TWideStringList& EditLines();
  void AddLine(std::wstring_view line);
  // Returns whether the line differs from the one it replaces, which has the same key.
  bool UpdateLine(int index, std::wstring_view line);

  // The first line with that key; -1 when there is none.
  int IndexOfKey(std::wstring_view key);

  std::wstring Name;

 private:
  struct KeyLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareText(a, b) < 0; }
  };

  TWideStringList lines_;
  std::map<std::wstring, int, KeyLess> first_line_of_key_;
  int indexed_lines_ = 0;  // the index covers the lines before this one, and grows as searches need it
};

// The sections in file order. An index outside the list throws EListError.
class TSectionList {
 public:
  int Count() const { return static_cast<int>(sections_.size()); }
  IniSection& operator[](int index);
  IniSection& Add(std::wstring_view name);
  void Delete(int index);
  void Clear();

  // The first section of that name from `start` on, wrapping around; -1 when there is none.
  int IndexFrom(int start, std::wstring_view name) const;
  // Searches from LastIndex, which a hit moves.
  int IndexOf(std::wstring_view name);
  // The first section whose name is `name`, "=" and any text.
  int IndexOfName(std::wstring_view name) const;

  int LastIndex = 0;

 private:
  std::vector<std::unique_ptr<IniSection>> sections_;
};

}  // namespace bv
