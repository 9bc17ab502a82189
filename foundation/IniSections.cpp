#include "foundation/IniSections.h"

#include <algorithm>
#include <limits>

#include "platform/core/Exception.h"
#include "platform/core/Scope.h"

namespace bv {
namespace {

constexpr std::wstring_view kEndOfFileMark = L"\x1A";
// Fewer holes than this are not worth moving every line for.
constexpr int kFewestHolesToCompact = 32;

// What the text holds that ends a line or is dropped when the file is read, for a message; none when there is nothing.
std::optional<std::wstring_view> UnwritableUnit(std::wstring_view text) {
  for (const wchar_t unit : text) {
    if (unit > L'\r') continue;
    if (unit == L'\r' || unit == L'\n') return L"einen Zeilenumbruch";
    if (unit == L'\0') return L"ein Nullzeichen";
  }
  return std::nullopt;
}

// A name for a message, with its line ends and NULs written out, as a message ends at a NUL.
std::wstring Shown(std::wstring_view name) {
  std::wstring shown;
  for (const wchar_t unit : name) {
    if (unit == L'\r') {
      shown += L"\\r";
    } else if (unit == L'\n') {
      shown += L"\\n";
    } else if (unit == L'\0') {
      shown += L"\\0";
    } else {
      shown += unit;
    }
  }
  return shown;
}

[[noreturn]] void RaiseUnwritable(std::initializer_list<std::wstring_view> parts) {
  throw EConvertError(Concat(parts));
}

}  // namespace

std::optional<std::wstring_view> KeyOfLine(std::wstring_view line) {
  const auto equals = line.find(L'=');
  if (equals == line.npos) return std::nullopt;
  return line.substr(0, equals);
}

void CheckSectionName(std::wstring_view section) {
  if (const auto unit = UnwritableUnit(section)) {
    RaiseUnwritable({L"Der Name des Abschnitts \"", Shown(section), L"\" enthält ", *unit});
  }
}

void CheckKeyLine(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  const auto raise = [&](std::wstring_view subject, std::wstring_view what) {
    RaiseUnwritable({subject, L"\"", Shown(key), L"\" im Abschnitt \"", Shown(section), L"\" ", what});
  };
  if (const auto unit = UnwritableUnit(key)) raise(L"Der Schlüssel ", Concat({L"enthält ", *unit}));
  if (key.find(L'=') != key.npos) raise(L"Der Schlüssel ", L"enthält \"=\"");
  if (const auto unit = UnwritableUnit(value)) raise(L"Der Wert des Schlüssels ", Concat({L"enthält ", *unit}));
  if (key.starts_with(L'[') && value.ends_with(L']')) {
    raise(L"Der Schlüssel ",
          L"beginnt mit \"[\" und sein Wert endet mit \"]\": die Zeile würde als Beginn eines "
          L"Abschnitts gelesen");
  }
}

void CheckSectionLine(std::wstring_view section, int index, std::wstring_view line) {
  const auto raise = [&](std::wstring_view what) {
    RaiseUnwritable(
        {L"Die Zeile ", std::to_wstring(index + 1), L" für den Abschnitt \"", Shown(section), L"\" ", what});
  };
  if (const auto unit = UnwritableUnit(line)) raise(Concat({L"enthält ", *unit}));
  if (line.empty()) raise(L"ist leer und würde beim Lesen übergangen");
  if (line == kEndOfFileMark) raise(L"ist das Dateiendezeichen und würde beim Lesen übergangen");
  if (line.starts_with(L'[') && line.ends_with(L']')) {
    raise(L"beginnt mit \"[\" und endet mit \"]\": sie würde als Beginn eines Abschnitts gelesen");
  }
}

int IniSection::LineCount() const {
  const int entries = static_cast<int>(entries_.size());
  return more_ ? entries - more_->Holes - more_->Undecoded : entries;
}

bool IniSection::SameLines(const TWideStringList& lines) const {
  if (LineCount() != lines.Count()) return false;
  int index = 0;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (KindOf(id) == Kind::Line && entries_[id] != lines[index++]) return false;
  }
  return true;
}

std::string IniSection::BytesOfUnits(const std::wstring& units) {
  std::string bytes(units.size(), '\0');
  std::ranges::transform(units, bytes.begin(), [](wchar_t unit) { return static_cast<char>(unit); });
  return bytes;
}

IniSection::More& IniSection::MoreState() {
  if (!more_) more_ = std::make_unique<More>();
  return *more_;
}

std::vector<IniSection::Kind>& IniSection::Kinds() {
  std::vector<Kind>& kinds = MoreState().Kinds;
  if (kinds.empty()) kinds.assign(entries_.size(), Kind::Line);
  return kinds;
}

void IniSection::AddEntry(std::wstring text, Kind kind) {
  if (kind == Kind::Line && (!more_ || more_->Kinds.empty())) {
    entries_.push_back(std::move(text));
    return;
  }
  std::vector<Kind>& kinds = Kinds();
  kinds.push_back(kind);
  ScopeExit undo([&kinds] { kinds.pop_back(); });
  entries_.push_back(std::move(text));
  undo.Dismiss();
}

void IniSection::AddLine(std::wstring_view line) { AddEntry(std::wstring(line), Kind::Line); }

void IniSection::AddUndecodedLine(std::string_view bytes) {
  std::wstring units(bytes.size(), L'\0');
  std::ranges::transform(bytes, units.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
  AddEntry(std::move(units), Kind::Undecoded);
  ++more_->Undecoded;
}

int IniSection::NextOf(int id) const {
  if (!more_) return id;
  const std::vector<int>& next = more_->Next;
  const auto index = static_cast<std::size_t>(id);
  return index < next.size() && next[index] >= 0 ? next[index] : id;
}

void IniSection::SetNext(int id, int next) {
  const auto index = static_cast<std::size_t>(id);
  if (next == id && (!more_ || index >= more_->Next.size())) return;
  std::vector<int>& nexts = MoreState().Next;
  if (index >= nexts.size()) nexts.resize(std::max(index + 1, entries_.size()), -1);
  nexts[index] = next == id ? -1 : next;
}

std::optional<std::wstring_view> IniSection::IndexNext() {
  const int id = indexed_;
  const auto key = KindOf(static_cast<std::size_t>(id)) == Kind::Line ? KeyOfLine(entries_[id]) : std::nullopt;
  if (key) {
    const auto place = last_of_key_.lower_bound(*key);
    if (place != last_of_key_.end() && SameText(place->first, *key)) {
      const int last = place->second;
      SetNext(id, NextOf(last));
      SetNext(last, id);
      place->second = id;
    } else {
      last_of_key_.emplace_hint(place, *key, id);
    }
  }
  ++indexed_;
  return key;
}

template <class Matches>
int IniSection::IndexUpTo(Matches&& matches) {
  while (indexed_ < static_cast<int>(entries_.size())) {
    const int id = indexed_;
    if (const auto key = IndexNext(); key && matches(*key)) return id;
  }
  return -1;
}

void IniSection::Unindex(int id, std::wstring_view key) {
  const auto place = last_of_key_.find(key);
  const int last = place->second;
  if (NextOf(id) == id) {
    last_of_key_.erase(place);
    return;
  }
  // A line that goes is mostly the first of its ring, which follows the last.
  int before = last;
  while (NextOf(before) != id) before = NextOf(before);
  SetNext(before, NextOf(id));
  SetNext(id, id);
  if (last == id) place->second = before;
}

void IniSection::DropIndex() {
  last_of_key_.clear();
  if (more_) more_->Next = {};
  indexed_ = 0;
}

int IniSection::IndexOfKey(std::wstring_view key) {
  if (const auto known = last_of_key_.find(key); known != last_of_key_.end()) return NextOf(known->second);
  return IndexUpTo([key](std::wstring_view line_key) { return SameText(line_key, key); });
}

bool IniSection::HasKey(std::wstring_view key) {
  // The lines whose key differs only in case are mostly none.
  if (const auto known = last_of_key_.find(key); known != last_of_key_.end()) {
    const int last = known->second;
    for (int id = NextOf(last);; id = NextOf(id)) {
      if (KeyOfLine(entries_[static_cast<std::size_t>(id)]) == key) return true;
      if (id == last) break;
    }
  }
  return IndexUpTo([key](std::wstring_view line_key) { return line_key == key; }) >= 0;
}

bool IniSection::UpdateLine(int id, std::wstring_view line) {
  // With its key, the line keeps its place in the index.
  std::wstring& old_line = entries_.at(static_cast<std::size_t>(id));
  if (old_line == line) return false;
  old_line = line;
  return true;
}

void IniSection::DeleteLine(int id) {
  const auto index = static_cast<std::size_t>(id);
  if (KindOf(index) != Kind::Line) return;
  std::vector<Kind>& kinds = Kinds();
  if (id < indexed_) {
    if (const auto key = KeyOfLine(entries_[index])) Unindex(id, *key);
  }
  std::wstring().swap(entries_[index]);
  kinds[index] = Kind::Hole;
  // So that the entries are never more than half as many again as the lines.
  if (++more_->Holes >= kFewestHolesToCompact && 2 * more_->Holes > LineCount()) Compact();
}

void IniSection::Compact() {
  std::vector<Kind>& kinds = more_->Kinds;
  std::size_t kept = 0;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (kinds[id] == Kind::Hole) continue;
    if (kept != id) {
      entries_[kept] = std::move(entries_[id]);
      kinds[kept] = kinds[id];
    }
    ++kept;
  }
  entries_.resize(kept);
  kinds.resize(kept);
  more_->Holes = 0;
  DropIndex();
  if (more_->Undecoded == 0) more_.reset();
}

void IniSection::ReplaceLines(const TWideStringList& lines) {
  // The undecoded lines, each with the number of lines before it.
  std::vector<std::pair<int, std::wstring>> undecoded;
  int before = 0;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    const Kind kind = KindOf(id);
    if (kind == Kind::Undecoded) undecoded.emplace_back(before, std::move(entries_[id]));
    if (kind == Kind::Line) ++before;
  }
  DropIndex();
  more_.reset();
  entries_.clear();
  std::vector<Kind> kinds;
  auto aside = undecoded.begin();
  for (int index = 0; index <= lines.Count(); ++index) {
    for (; aside != undecoded.end() && (aside->first <= index || index == lines.Count()); ++aside) {
      entries_.push_back(std::move(aside->second));
      kinds.push_back(Kind::Undecoded);
    }
    if (index == lines.Count()) break;
    entries_.push_back(lines[index]);
    if (!undecoded.empty()) kinds.push_back(Kind::Line);
  }
  if (undecoded.empty()) return;
  MoreState().Kinds = std::move(kinds);
  more_->Undecoded = static_cast<int>(undecoded.size());
}

IniSection& TSectionList::operator[](int index) { return *sections_[CheckIndex(index, sections_.size())]; }

IniSection& TSectionList::Add(std::wstring_view name) {
  sections_.push_back(std::make_unique<IniSection>(name, next_order_++));
  ScopeExit drop_on_failure([this] { sections_.pop_back(); });
  by_name_.insert(sections_.back().get());
  drop_on_failure.Dismiss();
  return *sections_.back();
}

void TSectionList::Delete(int index) {
  const auto place = sections_.begin() + static_cast<int>(CheckIndex(index, sections_.size()));
  by_name_.erase(place->get());
  sections_.erase(place);
  LastIndex = 0;
}

void TSectionList::Rename(int index, std::wstring_view name) {
  IniSection& section = (*this)[index];
  std::wstring new_name(name);
  auto node = by_name_.extract(&section);
  section.name_ = std::move(new_name);
  by_name_.insert(std::move(node));
}

void TSectionList::Clear() {
  by_name_.clear();
  sections_.clear();
  LastIndex = 0;
}

int TSectionList::PositionOf(const IniSection& section) const {
  const auto place = std::ranges::lower_bound(sections_, section.Order(), {}, &IniSection::Order);
  return static_cast<int>(place - sections_.begin());
}

int TSectionList::IndexFrom(int start, std::wstring_view name) const {
  if (sections_.empty()) return -1;
  const int count = Count();
  const int from = start >= 0 && start < count ? start : (start % count + count) % count;
  // Mostly the search ends where it starts.
  if (SameText(sections_[static_cast<std::size_t>(from)]->Name(), name)) return from;
  auto found = by_name_.lower_bound(ByName::Place{name, sections_[static_cast<std::size_t>(from)]->Order()});
  if (found == by_name_.end() || !SameText((*found)->Name(), name)) {
    found = by_name_.lower_bound(ByName::Place{name, std::numeric_limits<std::int64_t>::min()});
    if (found == by_name_.end() || !SameText((*found)->Name(), name)) return -1;
  }
  return PositionOf(**found);
}

int TSectionList::IndexOf(std::wstring_view name) {
  const int index = IndexFrom(LastIndex, name);
  if (index >= 0) LastIndex = index;
  return index;
}

int TSectionList::IndexOfName(std::wstring_view name) const {
  const auto found = std::ranges::find_if(sections_, [name](const auto& section) {
    const auto key = KeyOfLine(section->Name());
    return key && SameText(*key, name);
  });
  return found == sections_.end() ? -1 : found - sections_.begin();
}

}  // namespace bv
