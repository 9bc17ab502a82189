/*
 * Keeps an INI file in memory as sections of text lines and answers reads and writes of typed
 * values from there. Binding a name flushes the old file, loads the new one and settles sections
 * of the same name. The typed methods convert to or from text and go through ReadString and
 * WriteString, which find their line with FindSectionKey and share its remembered section index.
 * Changes set Modified, and the disk is touched again only by a flush, which rewrites the whole
 * file. That happens on request, on a change of name and on destruction.
 */
#include "foundation/BVBigIni.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "foundation/SafeFileReplace.h"
#include "foundation/UnicodeFileReader.h"
#include "foundation/_4Files.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

// Ctrl+Z, the old DOS end-of-file character. A line that holds nothing else is skipped when
// loading and so is not written back.
constexpr std::wstring_view kEndOfFileMark = L"\x1A";
constexpr std::wstring_view kByteOrderMark = L"\uFEFF";

bool IsBlank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

// For "Key = value" the equals sign is at 4, key_end drops to 3 and value_start rises to 6, so
// units 3 to 5 become "=" and the line "Key=value". With nothing but blanks before the sign,
// key_end reaches 0 and the blanks after the sign stay.
void TrimAroundFirstEquals(std::wstring& line) {
  const auto equals = line.find(L'=');
  if (equals == line.npos) return;
  std::size_t key_end = equals, value_start = equals + 1;
  while (key_end > 0 && IsBlank(line[key_end - 1])) --key_end;
  while (key_end > 0 && value_start < line.size() && IsBlank(line[value_start])) ++value_start;
  line.replace(key_end, value_start - key_end, L"=");
}

// Takes off one pair of equal quotes, so K="a" becomes K=a. The value needs at least two units, or
// a lone quote would count as both ends and be removed twice. Lines without a key stay as they
// are.
void StripQuotesOfValue(std::wstring& line) {
  const auto equals = line.find(L'=');
  if (equals == line.npos || equals == 0) return;
  const auto value = std::wstring_view(line).substr(equals + 1);
  if (value.size() < 2 || value.front() != value.back() || (value.front() != L'"' && value.front() != L'\'')) return;
  line.pop_back();
  line.erase(equals + 1, 1);
}

void Append(TWideStringList& target, const IniSection& section) {
  section.ForEachLine([&target](const std::wstring& line) { target.Add(line); });
}

// Appends the text that a flush writes: each section that holds a line, its header and its lines, each line ended, and
// an empty line between sections. A line that could not be decoded goes to `put_undecoded`, as a line of its own.
template <class PutUndecoded>
void AppendFileText(TSectionList& sections, std::wstring& text, PutUndecoded&& put_undecoded) {
  // Stays true until a section is really written, so skipped sections cause no empty line at the
  // start and no double one between their neighbours.
  bool first = true;
  for (int i = 0; i < sections.Count(); ++i) {
    const IniSection& section = sections[i];
    if (!section.HasFileLines()) continue;
    if (!std::exchange(first, false)) text += kLineBreak;
    text += L'[';
    text += section.Name();
    text += L']';
    text += kLineBreak;
    section.ForEachFileLine(
        [&text](const std::wstring& line) {
          text += line;
          text += kLineBreak;
        },
        [&](const std::string& bytes) {
          // The callback may empty `text` after moving it elsewhere. The line break that follows
          // then starts the next stretch of text, directly behind the undecoded bytes.
          put_undecoded(bytes);
          text += kLineBreak;
        });
  }
}

}  // namespace

TBigIniFile::TBigIniFile(std::wstring_view file_name, bool force_unicode) : ForceUnicode(force_unicode) {
  SetFileName(file_name);
}

TBigIniFile::~TBigIniFile() {
  // An exception that left a destructor would end the program, so a failed last flush is dropped.
  // Call FlushFile beforehand to learn of an error.
  IgnoreErrors([this] { TBigIniFile::FlushFile(); });
}

void TBigIniFile::SetFileName(std::wstring_view name) {
  // Copied first, because the view may point into file_name_, which is cleared below. The flush
  // still goes to the old file, and if it throws, the sections and the old name are kept.
  std::wstring new_name(name);
  FlushFile();
  Clear();
  // Bound to a file that it could not read, the object would replace it at the next flush.
  file_name_.clear();
  // If loading throws halfway, the sections read so far are removed. The name is still empty then,
  // so no flush can write a partial content.
  ScopeExit clear_on_failure([this] { Clear(); });
  // Loading may find the file in need of cleaning, and then marks it modified so that the next flush writes it.
  Modified = false;
  if (!new_name.empty()) LoadFromFile(new_name);
  clear_on_failure.Dismiss();
  // Bound last, once the content belongs to it.
  file_name_ = std::move(new_name);
}

// Adds to the sections already present, so the caller clears them first. A file that does not
// exist is no error and simply adds none.
void TBigIniFile::LoadFromFile(std::wstring_view name) {
  CurrentSectionIndex = 0;
  if (!UniFileExists(name)) return;
  auto reader = TUnicodeFileReader::CreateForFile(name, false);
  FileIsUnicode = reader.IsUnicode();
  FileIsUtf8 = reader.Utf8;

  // Null until the first header, so lines before it are not kept. It is set anew at each header
  // and thus never used after a later Add.
  IniSection* section = nullptr;
  while (!reader.Eof()) {
    std::wstring line = reader.ReadLine();
    // Such a line reads as empty, but is written back. The options that drop lines drop it as well.
    if (const std::string_view bytes = reader.UndecodedBytes(); !bytes.empty()) {
      // Tested on the raw bytes, as there is no decoded text. For the same reason the line options
      // are not applied here.
      const bool comment = SemicolonComments && bytes.starts_with(';');
      const bool without_equals = DropLinesWithoutEquals && bytes.find('=') == bytes.npos;
      if (section && !comment && !without_equals) section->AddUndecodedLine(bytes);
      continue;
    }
    if (line.empty() || line == kEndOfFileMark || (SemicolonComments && line.starts_with(L';'))) continue;
    // One unit cannot be both brackets, so the line has at least two and the length below cannot
    // wrap; "[]" gives an empty name. Testing before the line options keeps a name such as "a = b"
    // as it was read.
    if (line.starts_with(L'[') && line.ends_with(L']')) {
      section = &Sections.Add(line.substr(1, line.size() - 2));
      continue;
    }
    ApplyLineOptions(line);
    if (section && (!DropLinesWithoutEquals || KeyOfLine(line))) section->AddLine(line);
  }
  if (MergeDuplicateSections()) Modified = true;
}

// The order matters: a quote is found only directly behind the equals sign, so the blanks there go
// first. Trimming the end last also removes blanks that a stripped closing quote had covered.
void TBigIniFile::ApplyLineOptions(std::wstring& line) const {
  if (TrimAroundEquals) TrimAroundFirstEquals(line);
  if (StripValueQuotes) StripQuotesOfValue(line);
  if (TrimTrailingBlanks) line.resize(TrimRight(line).size());
}

bool TBigIniFile::MergeDuplicateSections() {
  if (Sections.Count() < 2) return false;
  std::vector<int> by_name(Sections.Count());
  std::iota(by_name.begin(), by_name.end(), 0);
  // Sorts positions, not sections, to bring equal names together. Being stable, it keeps them in
  // file order, so the handler gets the earlier one as first.
  std::ranges::stable_sort(by_name,
                           [this](int a, int b) { return CompareText(Sections[a].Name(), Sections[b].Name()) < 0; });

  std::vector<int> dropped;
  int survivor = by_name.front();
  for (const int later : std::span(by_name).subspan(1)) {
    IniSection &first = Sections[survivor], &second = Sections[later];
    // The survivor meets each later section of its name in turn. With A, B, a at 0, 1, 2 the order
    // is 0, 2, 1: section 2 is dropped in favour of 0, then B becomes the new survivor.
    if (!SameText(first.Name(), second.Name())) {
      survivor = later;
    } else if (!OnDuplicateSection || AskKeepFirst(first, second)) {
      dropped.push_back(later);
    } else {
      // The handler chose the later section, so the earlier one is dropped and the later one faces
      // any further duplicate.
      dropped.push_back(std::exchange(survivor, later));
    }
  }
  // Highest position first, since each deletion moves the sections behind it down and would make
  // larger positions wrong.
  std::ranges::sort(dropped, std::greater());
  for (const int index : dropped) Sections.Delete(index);
  return !dropped.empty();
}

bool TBigIniFile::AskKeepFirst(IniSection& first, IniSection& second) {
  // Nested because the handler needs the lines of both sections at once. Its answer passes out
  // through both calls; true keeps the first.
  return first.ChangeLines([&](TWideStringList& first_lines) {
    return second.ChangeLines(
        [&](TWideStringList& second_lines) { return OnDuplicateSection(first.Name(), first_lines, second_lines); });
  });
}

void TBigIniFile::Clear() {
  Sections.Clear();
  CurrentSectionIndex = 0;
}

void TBigIniFile::FlushFile() {
  // A line that could not be decoded goes into an 8-bit file as it was read, and into a UTF-16 file as 8-bit text.
  if (Modified && !file_name_.empty()) {
    std::wstring text;
    // A file read as UTF-8 is written as UTF-16 too, so its format changes with the first flush
    // that writes.
    if (FileIsUnicode || FileIsUtf8 || ForceUnicode) {
      text = kByteOrderMark;
      AppendFileText(Sections, text, [&text](std::string_view bytes) { text += AnsiToWide(bytes); });
      ReplaceFileSafely(file_name_, BytesOf(text));
    } else {
      std::string bytes;
      AppendFileText(Sections, text, [&](std::string_view undecoded) {
        // The text gathered so far is converted before the raw bytes are added, which keeps the
        // lines in order. What follows the last such line is converted after the loop.
        bytes += WideToAnsi(text);
        bytes += undecoded;
        text.clear();
      });
      bytes += WideToAnsi(text);
      ReplaceFileSafely(file_name_, bytes);
    }
  }
  // Not reached when writing throws, so the changes stay marked and a later flush tries again.
  Modified = false;
}

// Gives index -1 both for a missing section, with a null pointer, and for a missing key, with the
// section. Callers that do not create must therefore test the index before they use the pointer.
// The section found is remembered as the start of the next search.
TBigIniFile::KeyPlace TBigIniFile::FindSectionKey(std::wstring_view section, std::wstring_view key, bool create) {
  int index = Sections.IndexFrom(CurrentSectionIndex, section);
  if (index < 0) {
    if (!create) return {nullptr, -1};
    index = Sections.Count();
    Sections.Add(section);
  }
  CurrentSectionIndex = index;
  return {&Sections[index], Sections[index].IndexOfKey(key)};
}

IniSection* TBigIniFile::FindSection(std::wstring_view section) {
  const int index = Sections.IndexOf(section);
  return index < 0 ? nullptr : &Sections[index];
}

bool TBigIniFile::HasSection(std::wstring_view section) { return FindSection(section) != nullptr; }

bool TBigIniFile::ValueExists(std::wstring_view section, std::wstring_view key) {
  // Among the keys that ReadSection gives.
  IniSection* found = FindSection(section);
  return found && !(SemicolonComments && key.starts_with(L';')) && found->HasKey(key);
}

std::wstring TBigIniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                     std::wstring_view default_value) {
  const auto [found, index] = FindSectionKey(section, key, false);
  // The line starts with the key and its equals sign: for key "Num" and line "Num=42", cutting 4
  // units leaves "42".
  return index < 0 ? std::wstring(default_value) : found->Line(index).substr(key.size() + 1);
}

int TBigIniFile::ReadInteger(std::wstring_view section, std::wstring_view key, int default_value) {
  // A missing key reads as empty text, so it ends in the default just as a value that is no number
  // does. The other typed reads work alike.
  return TryStrToInt(ReadString(section, key, L"")).value_or(default_value);
}

bool TBigIniFile::ReadBool(std::wstring_view section, std::wstring_view key, bool default_value) {
  // Any number but 0 is true, while a word such as "yes" gives the default.
  return ReadInteger(section, key, default_value) != 0;
}

double TBigIniFile::ReadFloat(std::wstring_view section, std::wstring_view key, double default_value) {
  // WriteFloat uses the same separator, so a value reads back as written while the user's setting
  // stays the same.
  const auto value = TryStrToFloat(ReadString(section, key, L""), UserDecimalSeparator());
  return value ? static_cast<double>(*value) : default_value;
}

TDateTime TBigIniFile::ReadDate(std::wstring_view section, std::wstring_view key, TDateTime default_value) {
  return TryStrToDate(ReadString(section, key, L"")).value_or(default_value);
}

TDateTime TBigIniFile::ReadTime(std::wstring_view section, std::wstring_view key, TDateTime default_value) {
  return TryStrToTime(ReadString(section, key, L"")).value_or(default_value);
}

TDateTime TBigIniFile::ReadDateTime(std::wstring_view section, std::wstring_view key, TDateTime default_value) {
  return TryStrToDateTime(ReadString(section, key, L"")).value_or(default_value);
}

void TBigIniFile::ReadSections(TWideStringList& target) {
  target.Clear();
  for (int i = 0; i < Sections.Count(); ++i) target.Add(Sections[i].Name());
}

// Adds to the target without clearing it, unlike ReadSections.
void TBigIniFile::ReadSection(std::wstring_view section, TWideStringList& target) {
  const IniSection* found = FindSection(section);
  if (!found) return;
  found->ForEachLine([&](const std::wstring& line) {
    const auto key = KeyOfLine(line);
    if (key && !(SemicolonComments && key->starts_with(L';'))) target.Add(*key);
  });
}

void TBigIniFile::ReadSectionValues(std::wstring_view section, TWideStringList& target) {
  const IniSection* found = FindSection(section);
  // Returns before the clearing, so a missing section leaves the target's old content in place.
  if (!found) return;
  if (ClearBeforeReadSectionValues) target.Clear();
  Append(target, *found);
}

void TBigIniFile::ReadAll(TWideStringList& target) {
  for (int i = 0; i < Sections.Count(); ++i) {
    const IniSection& section = Sections[i];
    if (section.LineCount() == 0) continue;
    target.Add(Concat({L"[", section.Name(), L"]"}));
    Append(target, section);
    // Follows the last section as well, whereas a flush puts empty lines only between sections.
    target.Add(L"");
  }
}

void TBigIniFile::WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  // An empty key turns the call into a command: with section and value empty too it flushes,
  // otherwise it erases the section, whatever the value.
  if (key.empty()) return section.empty() && value.empty() ? FlushFile() : EraseSection(section);
  // Both checks come before the lookup, which creates a missing section, so a write refused by an
  // exception leaves no empty section behind.
  CheckSectionName(section);
  CheckKeyLine(section, key, value);
  const std::wstring line = Concat({key, L"=", value});
  const auto [found, index] = FindSectionKey(section, key, true);
  if (index < 0) found->AddLine(line);
  // After AddLine the index is still -1, and the first test keeps it from UpdateLine. For an
  // existing line, UpdateLine's result decides whether a flush is due.
  if (index < 0 || found->UpdateLine(index, line)) Modified = true;
}

void TBigIniFile::WriteInteger(std::wstring_view section, std::wstring_view key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TBigIniFile::WriteBool(std::wstring_view section, std::wstring_view key, bool value) {
  WriteInteger(section, key, value);
}

void TBigIniFile::WriteFloat(std::wstring_view section, std::wstring_view key, double value) {
  WriteString(section, key, FloatToStr(value, UserDecimalSeparator()));
}

void TBigIniFile::WriteDate(std::wstring_view section, std::wstring_view key, TDateTime value) {
  WriteString(section, key, DateToStr(value));
}

void TBigIniFile::WriteTime(std::wstring_view section, std::wstring_view key, TDateTime value) {
  WriteString(section, key, TimeToStr(value));
}

void TBigIniFile::WriteDateTime(std::wstring_view section, std::wstring_view key, TDateTime value) {
  WriteString(section, key, DateTimeToStr(value));
}

void TBigIniFile::DeleteKey(std::wstring_view section, std::wstring_view key) {
  const auto [found, index] = FindSectionKey(section, key, true);
  if (index < 0) return;
  // The section stays in memory even without lines, but a flush then writes no header for it.
  found->DeleteLine(index);
  Modified = true;
}

void TBigIniFile::EraseSection(std::wstring_view section) {
  const int index = Sections.IndexOf(section);
  if (index < 0) return;
  Sections.Delete(index);
  Modified = true;
  // With three sections and index 2, a deletion leaves two, so the index would lie past the end.
  // One still in range may now mean another section, which does no harm as it is just where a
  // search starts.
  if (CurrentSectionIndex >= Sections.Count()) CurrentSectionIndex = 0;
}

}  // namespace bv
