// How a document keeps its tree and its file in step.
#include "config/files/KivConfigFastDomXml.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/files/KIVXMLError.h"
#include "config/files/_4FileOpenWithTimeOut.h"
#include "foundation/BVException.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/windowing/Application.h"
#include "ui/dialogs/BVDialogs.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
// Reads look at the file's time no more often than this.
constexpr int kCheckIntervalMs = 1000;
constexpr int kMaxFailedReads = 4;

constexpr std::wstring_view kNewFileVersion = L"1.1";
// A catalogue project up to this size holds nothing that is worth replacing a backup for.
constexpr std::size_t kMaxSizeWithoutBackup = 500;

constexpr wchar_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
// U+FFFE and U+FFFF, which no file holds.
constexpr wchar_t kNoCharacters = 0xFFFE;

// Whole days do not count.
std::int64_t MillisecondsBetween(TDateTime a, TDateTime b) {
  return RoundHalfEven(std::abs(a - b) * kMillisecondsPerDay) % kMillisecondsPerDay;
}

// Whether a read of the saved file may give back another text than this: the file holds printable characters as they
// are, and a text of white space only not at all.
bool MayReadBackOtherwise(std::wstring_view text) {
  constexpr auto kUnprintable = [](wchar_t unit) {
    return unit < L' ' || (unit >= kFirstSurrogate && unit <= kLastSurrogate) || unit >= kNoCharacters;
  };
  return std::ranges::any_of(text, kUnprintable) ||
         (!text.empty() && std::ranges::all_of(text, [](wchar_t unit) { return unit <= L' '; }));
}

// What a read of the saved file gives back of an element's text, or of an attribute value.
std::wstring ReadBackText(std::wstring_view text, bool is_attribute) {
  constexpr std::wstring_view kKey = L"V", kName = L"v";
  TBVKConnector written;
  if (is_attribute) {
    written.SetAttribute(kKey, kName, text);
  } else {
    written.SetElementText(kKey, text);
  }
  TBVKConnector read;
  TWideStringList messages;
  read.Load(written.Saved(), messages, {});
  return std::wstring(is_attribute ? read.GetAttribute(kKey, kName).value_or(L"") : read.GetElementText(kKey, {}));
}

// The text of the element at `key`, or of its attribute.
std::optional<std::wstring_view> FindValue(const TBVKConnector& tree, std::wstring_view key,
                                           const std::optional<std::wstring>& attribute) {
  if (attribute) return tree.GetAttribute(key, *attribute);
  if (const TBVKNodeElement* element = tree.FindElement(key)) return element->Text;
  return std::nullopt;
}

void SetValue(TBVKConnector& tree, std::wstring_view key, const std::optional<std::wstring>& attribute,
              std::wstring_view text) {
  if (attribute) {
    tree.SetAttribute(key, *attribute, text);
  } else {
    tree.SetElementText(key, text);
  }
}

// Gives the text of the element at `key`, or of its attribute, what a read of the saved file gives back. Returns the
// text as it was when that changed it.
std::optional<std::wstring> ReadBack(TBVKConnector& tree, std::wstring_view key,
                                     const std::optional<std::wstring>& attribute) {
  const std::optional<std::wstring_view> value = FindValue(tree, key, attribute);
  if (!value || !MayReadBackOtherwise(*value)) return std::nullopt;
  const std::wstring read = ReadBackText(*value, attribute.has_value());
  if (read == *value) return std::nullopt;
  std::wstring as_written(*value);
  SetValue(tree, key, attribute, read);
  return as_written;
}

// A copy that fails leaves the older one, and does not hold up the save.
void BackUpProject(std::wstring_view file_name, std::string_view content) {
  if (SameText(UniExtractFileExt(file_name), L".BVK") && content.size() > kMaxSizeWithoutBackup) {
    IgnoreErrors([&] { ReplaceFileSafely(ReplaceFileExt(file_name, L".~bvk"), content); });
  }
}

}  // namespace

void RaiseNoConfigFile() {
  throw BVException(L"Programmfehler: Dem Konfigurationsobjekt wurde noch keine Konfigurationsdatei zugewiesen");
}

void TKivConfigXMLFast::BeforeDestruction() {
  while (InBracket()) EndCache();
  while (ChangeDepth > 0) EndChange();
  TComponent::BeforeDestruction();
}

void TKivConfigXMLFast::SetFileName(std::wstring_view file_name) {
  LoadStamp = 0;
  BracketDepth = 0;
  ChangeDepth = 0;
  change_collects_ = false;
  file_name_ = file_name;
  known_content_.reset();
  unsaved_edits_.clear();
  unread_values_.clear();
  if (UniFileExists(file_name_)) ReadXmlFile();
}

bool TKivConfigXMLFast::IsReadOnly() const { return IsFileWriteProtected(file_name_, true); }

void TKivConfigXMLFast::BeginCache() {
  if (!InBracket()) {
    // Where single writes would have read the file.
    if (change_collects_) {
      read_back_due_ = true;
    } else {
      ReadXmlFile();
    }
  }
  ++BracketDepth;
}

void TKivConfigXMLFast::EndCache() {
  if (!InBracket()) return;
  if (--BracketDepth > 0) return;
  if (ChangeDepth > 0) {
    // A bracket inside a write of several values: that write saves what it has collected.
    change_collects_ = change_collects_ || Dirty;
    if (change_collects_) return;
  } else if (Dirty) {
    SaveXMLFile(false);
  }
  unsaved_edits_.clear();
}

void TKivConfigXMLFast::EndChange() {
  if (ChangeDepth == 0 || --ChangeDepth > 0) return;
  // The last values are saved as they were written, as a single write saves its own.
  read_back_due_ = false;
  // A bracket that is still open saves the change when it closes.
  if (!std::exchange(change_collects_, false) || InBracket() || !Dirty) return;
  SaveXMLFile(false);
  ReadXmlFile();
}

void TKivConfigXMLFast::CheckReload(Access access) {
  const bool writing = access == Access::Writing;
  if (!Collecting()) {
    const TDateTime now = CurrentClock().Now();
    bool stale = !IsLoaded() || MillisecondsBetween(now, LoadStamp) / kMillisecondsPerSecond > ReloadAge;
    if (writing || MillisecondsBetween(now, LastCheck) > kCheckIntervalMs) {
      stale = stale || !ParserMessages.Empty() || IsFileNewer();
      LastCheck = now;
    }
    if (stale) ReadXmlFile();
  }
  if (writing) ThrowIfUnreadable();
}

void TKivConfigXMLFast::Change(Edit edit, std::optional<WrittenValue> written) {
  CheckReload(Access::Writing);
  // A write of several values saves the file that single writes would leave: each of them finds the values of those
  // before it as a read of the file gives them back, and the file holds them so from the next change on.
  const std::vector<ValueAsWritten> as_written = read_back_due_ ? ReadBackValues() : std::vector<ValueAsWritten>();
  bool changed = false;
  try {
    changed = edit(Tree);
  } catch (...) {
    RestoreValues(as_written);
    throw;
  }
  if (!changed) {
    RestoreValues(as_written);
  } else if (read_back_due_) {
    for (const WrittenValue& value : std::exchange(unread_values_, {})) {
      // So that it is made again over another process's content.
      unsaved_edits_.push_back([value](TBVKConnector& tree) {
        ReadBack(tree, value.Key, value.Attribute);
        return true;
      });
    }
    read_back_due_ = false;
  }
  // After a failed save the tree may hold the change already, and the file still does not.
  const bool save_due = changed || Dirty;
  // What changes nothing in this tree may in another process's, and a bracket's changes hold as a whole.
  if (save_due || Collecting()) unsaved_edits_.push_back(std::move(edit));
  if (changed && written) unread_values_.push_back(std::move(*written));
  if (save_due) FileChanged();
}

std::optional<TKivConfigXMLFast::WrittenValue> TKivConfigXMLFast::ValueToReadBack(
    std::wstring_view key, std::optional<std::wstring_view> attribute, std::wstring_view value) {
  if (!MayReadBackOtherwise(value)) return std::nullopt;
  return WrittenValue{std::wstring(key), attribute ? std::optional<std::wstring>(*attribute) : std::nullopt};
}

std::vector<TKivConfigXMLFast::ValueAsWritten> TKivConfigXMLFast::ReadBackValues() {
  std::vector<ValueAsWritten> changed;
  for (const WrittenValue& value : unread_values_) {
    if (std::optional<std::wstring> text = ReadBack(Tree, value.Key, value.Attribute)) {
      changed.push_back({&value, std::move(*text)});
    }
  }
  return changed;
}

void TKivConfigXMLFast::RestoreValues(const std::vector<ValueAsWritten>& values) {
  for (auto value = values.rbegin(); value != values.rend(); ++value) {
    SetValue(Tree, value->Value->Key, value->Value->Attribute, value->Text);
  }
}

void TKivConfigXMLFast::FileChanged() {
  Dirty = true;
  if (InBracket()) return;
  if (ChangeDepth > 0) {
    // The rest of the write is collected on top of this, as in a bracket, where a single write saves and reads.
    change_collects_ = true;
    read_back_due_ = true;
    return;
  }
  SaveXMLFile(false);
  ReadXmlFile();
}

void TKivConfigXMLFast::ReadXmlFile() {
  if (reread_suspended_) return;

  if (UniFileExists(file_name_)) {
    LoadXMLFile(file_name_);
    FailedReads = 0;
  } else {
    ++FailedReads;
    ParserMessages.Clear();
    if (!IsLoaded()) SaveXMLFile(true);
  }
  LoadStamp = CurrentClock().Now();

  if (FailedReads > kMaxFailedReads) {
    FailedReads = 0;
    Application().Restore();
    ShowErrorMessage(TranslateText(L"!!Katalogprojekt nicht lesbar! Anwendung wird beendet"));
    Application().Terminate();
  }
}

void TKivConfigXMLFast::LoadXMLFile(std::wstring_view file_name) {
  // The one copy of the file in memory: the parser reads it where it is, and then it is what a save compares with.
  std::string content;
  std::optional<FileStamp> stamp;
  {
    TFileStream file(OpenFileWaitingForLock(file_name, false, true));
    content = file.ReadToEnd();
    stamp = StampOnDisk();
  }
  if (!Tree.Load(SkipUtf8Bom(content), ParserMessages, file_name)) {
    ShowParserMessages();
    ThrowIfUnreadable();
  }
  known_stamp_ = stamp;
  known_content_ = std::move(content);
  unsaved_edits_.clear();
  unread_values_.clear();
  read_back_due_ = false;
  Dirty = false;
}

void TKivConfigXMLFast::SaveXMLFile(bool is_new) {
  if (file_name_.empty()) RaiseNoConfigFile();
  ThrowIfUnreadable();
  const ScopedValue suspended(reread_suspended_, true);
  const std::vector<Edit> edits = std::exchange(unsaved_edits_, {});
  if (is_new) {
    Tree.Clear();
    Tree.SetAttribute({}, kVersionAttribute, kNewFileVersion);
    if (!WriteOverKnownContent()) LoadXMLFile(file_name_);
  } else if (!IsReadOnly()) {
    while (!WriteOverKnownContent()) {
      LoadXMLFile(file_name_);
      Dirty = true;
      for (const Edit& edit : edits) edit(Tree);
    }
  } else if (!UniFileExists(file_name_)) {
    // It is out of reach rather than protected.
    RaiseFileCreateError(file_name_, GetLastError());
  }
  Dirty = false;
}

bool TKivConfigXMLFast::WriteOverKnownContent() {
  std::string content = Tree.Saved();
  const auto back_up_if_known = [this](std::string_view previous) {
    if (!known_content_ || previous != *known_content_) return false;
    BackUpProject(file_name_, previous);
    return true;
  };
  if (!ReplaceFileWaitingForLock(file_name_, content, back_up_if_known)) return false;
  known_content_ = std::move(content);
  known_stamp_ = StampOnDisk();
  if (known_stamp_) LoadStamp = known_stamp_->WriteTime;
  return true;
}

bool TKivConfigXMLFast::IsFileNewer() const {
  const std::optional<FileStamp> stamp = StampOnDisk();
  return stamp && (stamp->WriteTime > LoadStamp || stamp != known_stamp_);
}

std::optional<TKivConfigXMLFast::FileStamp> TKivConfigXMLFast::StampOnDisk() const {
  const std::optional<TDateTime> time = GetFileDateTime(file_name_);
  if (!time) return std::nullopt;
  return FileStamp{*time, UniFileSize(file_name_)};
}

void TKivConfigXMLFast::ShowParserMessages() {
  ScopedValue suspended(reread_suspended_, true);
  const auto form = CreateScoped<TFXmlError>(&Application());
  form->ShowMessages(ParserMessages);
  form->ShowModal();
}

void TKivConfigXMLFast::ThrowIfUnreadable() const {
  if (ParserMessages.Empty()) return;
  throw BVException(Concat({TranslateText(L"!!Fehler in Datei:"), L" ", UniExtractFileName(file_name_)}));
}

}  // namespace bv
