// TBiggerIniFile of BVBigIni.h.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "foundation/BVBigIni.h"
#include "foundation/CommaSeparatedInfo.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Font.h"

namespace bv {
namespace {

constexpr int kHexDigits = 8;

std::wstring CountKey(std::wstring_view prefix, bool prefixed_count) {
  return Concat({prefixed_count ? prefix : L"", L"Count"});
}

std::wstring ItemKey(std::wstring_view prefix, int base, int index) {
  return Concat({prefix, IntToStr(std::int64_t{base} + index)});
}

// The index, counted from `base`, of the item whose key is `key`; none when `key` is not that of an item.
std::optional<int> ItemIndex(std::wstring_view key, std::wstring_view prefix, int base) {
  const auto number = TryStrToInt(key.substr(std::min(prefix.size(), key.size())));
  if (!number) return std::nullopt;
  const std::int64_t index = std::int64_t{*number} - base;
  if (index < 0 || index > std::numeric_limits<int>::max()) return std::nullopt;
  if (!SameText(key, ItemKey(prefix, base, static_cast<int>(index)))) return std::nullopt;
  return static_cast<int>(index);
}

// The characters of a section's lines, each with one line end.
std::int64_t SectionSize(const IniSection& section) {
  std::int64_t size = 0;
  section.ForEachLine([&size](const std::wstring& line) { size += static_cast<std::int64_t>(line.size()) + 1; });
  return size;
}

// Whether `key` is that of one of the first `count` items.
bool IsItemKey(std::wstring_view key, std::wstring_view prefix, int base, int count) {
  const auto index = ItemIndex(key, prefix, base);
  return index && *index < count;
}

}  // namespace

int TBiggerIniFile::ReadHex(std::wstring_view section, std::wstring_view key, int default_value) {
  return StrToInt(L"$" + ReadString(section, key, IntToHex(default_value, kHexDigits)));
}

void TBiggerIniFile::WriteHex(std::wstring_view section, std::wstring_view key, int value) {
  WriteString(section, key, IntToHex(value, kHexDigits));
}

void TBiggerIniFile::WriteBoolDef(std::wstring_view section, std::wstring_view key, bool value, bool default_value) {
  if (value == default_value) {
    DeleteKey(section, key);
  } else {
    WriteBool(section, key, value);
  }
}

TFont& TBiggerIniFile::ReadFont(std::wstring_view section, std::wstring_view key, TFont& font) {
  TCSIFont value;
  value.SetText(ReadString(section, key, L""));
  TFont read = font;
  read.SetName(value.GetElement(TCSIFont::kName));
  read.SetSize(value.GetInt(TCSIFont::kSize));
  read.SetStyle(value.GetFontStyle());
  read.SetColor(value.GetColor(TCSIFont::kColor));
  read.SetCharset(static_cast<std::uint8_t>(value.GetInt(TCSIFont::kCharset)));
  const int pitch = value.GetInt(TCSIFont::kPitch);
  read.SetPitch(pitch == fpVariable || pitch == fpFixed ? static_cast<TFontPitch>(pitch) : fpDefault);
  return font = read;
}

void TBiggerIniFile::WriteFont(std::wstring_view section, std::wstring_view key, const TFont& font) {
  TCSIFont value;
  value.SetElement(TCSIFont::kName, font.Name());
  value.SetInt(TCSIFont::kSize, font.Size());
  value.SetFontStyle(font.Style());
  value.SetColor(TCSIFont::kColor, font.Color());
  value.SetInt(TCSIFont::kCharset, font.Charset());
  value.SetInt(TCSIFont::kPitch, font.Pitch());
  WriteString(section, key, value.GetText());
}

void TBiggerIniFile::ReadNumberedList(std::wstring_view section, TWideStringList& target,
                                      std::wstring_view default_value, std::wstring_view prefix, int base,
                                      bool prefixed_count) {
  const std::wstring count_key = CountKey(prefix, prefixed_count);
  const int count = ReadInteger(section, count_key, 0);
  if (count <= 0) return;
  // Each item of a list that was written takes a line of its section, as does the count. A count beyond the section's
  // lines claims more than the file holds: it reads as many entries as the section has lines, and further only to an
  // item that is there. Such an item lies within as many entries as the section has characters, so that a short line
  // cannot make the list longer than the file.
  const IniSection* found = FindSectionKey(section, count_key, false).Section;
  if (!found) return;
  int entries = found->LineCount();
  if (count > entries) {
    const std::int64_t reach = std::min<std::int64_t>(count, SectionSize(*found));
    found->ForEachLine([&](const std::wstring& line) {
      const auto key = KeyOfLine(line);
      const auto index = key ? ItemIndex(*key, prefix, base) : std::nullopt;
      if (index && *index < reach) entries = std::max(entries, *index + 1);
    });
  }
  for (int i = 0; i < std::min(count, entries); ++i) {
    target.Add(ReadString(section, ItemKey(prefix, base, i), default_value));
  }
}

void TBiggerIniFile::WriteNumberedList(std::wstring_view section, const TWideStringList& source,
                                       std::wstring_view prefix, int base, bool prefixed_count) {
  const std::wstring count_key = CountKey(prefix, prefixed_count);
  // Every line is checked before the first is written.
  CheckSectionName(section);
  CheckKeyLine(section, count_key, IntToStr(source.Count()));
  for (int i = 0; i < source.Count(); ++i) CheckKeyLine(section, ItemKey(prefix, base, i), source[i]);
  TWideStringList old_lines;
  ReadSectionValues(section, old_lines);
  const int old_count = ReadInteger(section, count_key, 0);
  WriteInteger(section, count_key, source.Count());
  const bool was_modified = Modified;

  // By the keys that are there, because the count is only what the file claims.
  TWideStringList keys;
  ReadSection(section, keys);
  for (const std::wstring& key : keys) {
    if (IsItemKey(key, prefix, base, old_count)) DeleteKey(section, key);
  }
  for (int i = 0; i < source.Count(); ++i) WriteString(section, ItemKey(prefix, base, i), source[i]);
  if (was_modified) return;
  TWideStringList new_lines;
  ReadSectionValues(section, new_lines);
  Modified = new_lines != old_lines;
}

void TBiggerIniFile::RenameKey(std::wstring_view section, std::wstring_view old_key, std::wstring_view new_key) {
  // Writing an empty key would erase the section.
  if (new_key.empty() || SameText(old_key, new_key)) return;
  const int searched_from = CurrentSectionIndex;
  if (FindSectionKey(section, old_key, false).Index < 0) return;
  const std::wstring value = ReadString(section, old_key, L"");
  try {
    CheckKeyLine(section, new_key, value);
  } catch (...) {
    // A refusal changes nothing, not even where the next search starts.
    CurrentSectionIndex = searched_from;
    throw;
  }
  WriteString(section, new_key, value);
  DeleteKey(section, old_key);
}

void TBiggerIniFile::RenameSection(std::wstring_view old_name, std::wstring_view new_name) {
  if (old_name == new_name) return;
  // As IndexOf, which a refusal is not to move.
  if (const int index = Sections.IndexFrom(Sections.LastIndex, old_name); index >= 0) {
    CheckSectionName(new_name);
    Sections.LastIndex = index;
    Sections.Rename(index, new_name);
  }
  Modified = true;
}

void TBiggerIniFile::WriteSectionValues(std::wstring_view section, const TWideStringList& source) {
  CheckSectionName(section);
  for (int i = 0; i < source.Count(); ++i) CheckSectionLine(section, i, source[i]);
  IniSection* found = FindSection(section);
  if (found && found->SameLines(source)) return;
  (found ? *found : Sections.Add(section)).ReplaceLines(source);
  Modified = true;
}

}  // namespace bv
