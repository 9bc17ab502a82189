#include "foundation/IniSections.h"

#include <algorithm>

#include "platform/core/Exception.h"

namespace bv {

std::optional<std::wstring_view> KeyOfLine(std::wstring_view line) {
  const auto equals = line.find(L'=');
  if (equals == line.npos) return std::nullopt;
  return line.substr(0, equals);
}

TWideStringList& IniSection::EditLines() {
  first_line_of_key_.clear();
  indexed_lines_ = 0;
  return lines_;
}

void IniSection::AddLine(std::wstring_view line) { lines_.Add(line); }

bool IniSection::UpdateLine(int index, std::wstring_view line) {
  if (lines_[index] == line) return false;
  lines_.Put(index, line);
  return true;
}

int IniSection::IndexOfKey(std::wstring_view key) {
  if (const auto known = first_line_of_key_.find(key); known != first_line_of_key_.end()) return known->second;
  while (indexed_lines_ < lines_.Count()) {
    const int index = indexed_lines_;
    const auto line_key = KeyOfLine(lines_[index]);
    if (line_key) first_line_of_key_.emplace(*line_key, index);
    ++indexed_lines_;
    if (line_key && SameText(*line_key, key)) return index;
  }
  return -1;
}

IniSection& TSectionList::operator[](int index) { return *sections_[CheckIndex(index, sections_.size())]; }

IniSection& TSectionList::Add(std::wstring_view name) {
  return *sections_.emplace_back(std::make_unique<IniSection>(name));
}

void TSectionList::Delete(int index) {
  sections_.erase(sections_.begin() + static_cast<int>(CheckIndex(index, sections_.size())));
  LastIndex = 0;
}

void TSectionList::Clear() {
  sections_.clear();
  LastIndex = 0;
}

int TSectionList::IndexFrom(int start, std::wstring_view name) const {
  for (int step = 0; step < Count(); ++step) {
    const int index = (start + step) % Count();
    if (SameText(sections_[index]->Name, name)) return index;
  }
  return -1;
}

int TSectionList::IndexOf(std::wstring_view name) {
  const int index = IndexFrom(LastIndex, name);
  if (index >= 0) LastIndex = index;
  return index;
}

int TSectionList::IndexOfName(std::wstring_view name) const {
  const auto found = std::ranges::find_if(sections_, [name](const auto& section) {
    const auto key = KeyOfLine(section->Name);
    return key && SameText(*key, name);
  });
  return found == sections_.end() ? -1 : found - sections_.begin();
}

}  // namespace bv
