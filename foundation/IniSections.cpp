#include "foundation/IniSections.h"

#include <algorithm>

#include "platform/core/Exception.h"

namespace bv {
namespace {

constexpr std::wstring_view kEndOfFileMark = L"\x1A";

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
