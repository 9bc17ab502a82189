// The sections of an INI file in memory, and what a line of the file can hold. Names and keys are compared without
// case.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Scope.h"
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

// A section's lines, without its header, and an index over their keys. The lines of the file that could not be decoded
// stay in their places among the others for the file, and reads do not see them. A line is known by an id, which holds
// until the next change that deletes or replaces lines.
class IniSection {
 public:
  IniSection(std::wstring_view name, std::int64_t order) : name_(name), order_(order) {}

  const std::wstring& Name() const { return name_; }
  std::int64_t Order() const { return order_; }

  // The lines that reads see.
  int LineCount() const;
  template <class Use>
  void ForEachLine(Use&& use) const {
    for (std::size_t id = 0; id < entries_.size(); ++id) {
      if (KindOf(id) == Kind::Line) use(entries_[id]);
    }
  }
  bool SameLines(const TWideStringList& lines) const;

  // Every line that the file is to hold: a line that reads see as text, one that could not be decoded as its bytes.
  bool HasFileLines() const { return LineCount() > 0 || (more_ && more_->Undecoded > 0); }
  template <class UseLine, class UseBytes>
  void ForEachFileLine(UseLine&& use_line, UseBytes&& use_bytes) const {
    for (std::size_t id = 0; id < entries_.size(); ++id) {
      if (const Kind kind = KindOf(id); kind == Kind::Line) {
        use_line(entries_[id]);
      } else if (kind == Kind::Undecoded) {
        use_bytes(BytesOfUnits(entries_[id]));
      }
    }
  }

  void AddLine(std::wstring_view line);
  // A line of the file that could not be decoded, as it was read.
  void AddUndecodedLine(std::string_view bytes);

  // The id of the first line with that key; -1 when there is none.
  int IndexOfKey(std::wstring_view key);
  // Whether a line has exactly that key, case included.
  bool HasKey(std::wstring_view key);
  const std::wstring& Line(int id) const { return entries_.at(static_cast<std::size_t>(id)); }
  // Returns whether the line differs from the one it replaces, which has the same key without regard to case.
  bool UpdateLine(int id, std::wstring_view line);
  void DeleteLine(int id);

  // Replaces the lines that reads see. The lines that could not be decoded keep their places, counted in lines from the
  // start, as far as the new lines reach.
  void ReplaceLines(const TWideStringList& lines);
  // Hands a list of the lines that reads see to `change`, which may change it at will, and replaces the lines with it
  // afterwards, also when `change` throws. Returns what `change` returns.
  template <class Change>
  auto ChangeLines(Change&& change) {
    TWideStringList lines;
    ForEachLine([&lines](const std::wstring& line) { lines.Add(line); });
    ScopeExit replace([&] { ReplaceLines(lines); });
    return change(lines);
  }

 private:
  friend class TSectionList;

  enum class Kind : std::uint8_t { Line, Undecoded, Hole };

  // What only a section with holes, undecoded lines or a key on several lines needs.
  struct More {
    std::vector<Kind> Kinds;  // of each entry; empty while all are lines
    int Holes = 0;
    int Undecoded = 0;
    std::vector<int> Next;  // of each indexed entry in the ring of its key; -1, or beyond the end, for a ring of one
  };

  struct KeyLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareText(a, b) < 0; }
  };

  static std::string BytesOfUnits(const std::wstring& units);
  Kind KindOf(std::size_t id) const { return more_ && !more_->Kinds.empty() ? more_->Kinds[id] : Kind::Line; }
  More& MoreState();
  std::vector<Kind>& Kinds();
  void AddEntry(std::wstring text, Kind kind);

  // The key index: each key maps to its last line, and its lines form a ring in file order.
  int NextOf(int id) const;
  void SetNext(int id, int next);
  // Indexes the next entry, and returns its key when it is a line with one.
  std::optional<std::wstring_view> IndexNext();
  // Indexes the entries up to the first line whose key `matches`, and returns its id; -1 when there is none.
  template <class Matches>
  int IndexUpTo(Matches&& matches);
  void Unindex(int id, std::wstring_view key);
  void DropIndex();
  // Removes the holes.
  void Compact();

  std::wstring name_;
  std::int64_t order_;                 // of creation, which is also the order in the list
  std::vector<std::wstring> entries_;  // in file order: lines, undecoded lines with a unit for each byte, and holes
  std::unique_ptr<More> more_;
  std::map<std::wstring, int, KeyLess> last_of_key_;
  int indexed_ = 0;  // the index covers the entries before this one, and grows as searches need it
};

// The sections in file order. An index outside the list throws EListError.
class TSectionList {
 public:
  int Count() const { return static_cast<int>(sections_.size()); }
  IniSection& operator[](int index);
  IniSection& Add(std::wstring_view name);
  void Delete(int index);
  // Another section may have that name already.
  void Rename(int index, std::wstring_view name);
  void Clear();

  // The first section of that name from `start` on, wrapping around; -1 when there is none.
  int IndexFrom(int start, std::wstring_view name) const;
  // Searches from LastIndex, which a hit moves.
  int IndexOf(std::wstring_view name);
  // The first section whose name is `name`, "=" and any text.
  int IndexOfName(std::wstring_view name) const;

  int LastIndex = 0;

 private:
  // By name without case, and sections of one name in list order.
  struct ByName {
    using is_transparent = void;
    struct Place {
      std::wstring_view Name;
      std::int64_t Order;
    };
    static bool Less(std::wstring_view a_name, std::int64_t a_order, std::wstring_view b_name, std::int64_t b_order) {
      const int names = CompareText(a_name, b_name);
      return names != 0 ? names < 0 : a_order < b_order;
    }
    bool operator()(const IniSection* a, const IniSection* b) const {
      return Less(a->Name(), a->Order(), b->Name(), b->Order());
    }
    bool operator()(const IniSection* a, Place b) const { return Less(a->Name(), a->Order(), b.Name, b.Order); }
    bool operator()(Place a, const IniSection* b) const { return Less(a.Name, a.Order, b->Name(), b->Order()); }
  };

  int PositionOf(const IniSection& section) const;

  std::vector<std::unique_ptr<IniSection>> sections_;
  std::set<const IniSection*, ByName> by_name_;
  std::int64_t next_order_ = 0;
};

}  // namespace bv
