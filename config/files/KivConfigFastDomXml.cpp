// How a document keeps its tree and its file in step.
#include "config/files/KivConfigFastDomXml.h"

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

// Whole days do not count.
std::int64_t MillisecondsBetween(TDateTime a, TDateTime b) {
  return RoundHalfEven(std::abs(a - b) * kMillisecondsPerDay) % kMillisecondsPerDay;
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
  TComponent::BeforeDestruction();
}

void TKivConfigXMLFast::SetFileName(std::wstring_view file_name) {
  LoadStamp = 0;
  BracketDepth = 0;
  file_name_ = file_name;
  known_content_.reset();
  unsaved_edits_.clear();
  if (UniFileExists(file_name_)) ReadXmlFile();
}

bool TKivConfigXMLFast::IsReadOnly() const { return IsFileWriteProtected(file_name_, true); }

void TKivConfigXMLFast::BeginCache() {
  if (!InBracket()) ReadXmlFile();
  ++BracketDepth;
}

void TKivConfigXMLFast::EndCache() {
  if (!InBracket()) return;
  if (--BracketDepth > 0) return;
  if (Dirty) SaveXMLFile(false);
  unsaved_edits_.clear();
}

void TKivConfigXMLFast::CheckReload(Access access) {
  const bool writing = access == Access::Writing;
  if (!InBracket()) {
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

void TKivConfigXMLFast::Change(Edit edit) {
  CheckReload(Access::Writing);
  // After a failed save the tree may hold the change already, and the file still does not.
  const bool save_due = edit(Tree) || Dirty;
  // What changes nothing in this tree may in another process's, and a bracket's changes hold as a whole.
  if (save_due || InBracket()) unsaved_edits_.push_back(std::move(edit));
  if (save_due) FileChanged();
}

void TKivConfigXMLFast::FileChanged() {
  Dirty = true;
  if (InBracket()) return;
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
