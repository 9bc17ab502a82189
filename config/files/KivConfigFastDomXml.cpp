// How a document keeps its tree and its file in step.
#include "config/files/KivConfigFastDomXml.h"

#include <cmath>

#include "config/files/KIVXMLError.h"
#include "config/files/_4FileOpenWithTimeOut.h"
#include "foundation/BVException.h"
#include "foundation/FastMemoryStream.h"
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
constexpr std::int64_t kMaxSizeWithoutBackup = 500;

// Whole days do not count.
std::int64_t MillisecondsBetween(TDateTime a, TDateTime b) {
  return RoundHalfEven(std::abs(a - b) * kMillisecondsPerDay) % kMillisecondsPerDay;
}

// A copy that fails does not hold up the save.
void BackUpProject(const std::wstring& file_name) {
  if (SameText(UniExtractFileExt(file_name), L".BVK") && UniFileSize(file_name) > kMaxSizeWithoutBackup) {
    CopyFileW(file_name.c_str(), ReplaceFileExt(file_name, L".~bvk").c_str(), FALSE);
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
  if (UniFileExists(file_name_)) ReadXmlFile();
}

bool TKivConfigXMLFast::IsReadOnly() const { return IsFileWriteProtected(file_name_, true); }

void TKivConfigXMLFast::BeginCache() {
  if (!InBracket()) ReadXmlFile();
  ++BracketDepth;
}

void TKivConfigXMLFast::EndCache() {
  if (!InBracket()) return;
  if (--BracketDepth == 0 && Dirty) SaveXMLFile(false);
}

void TKivConfigXMLFast::CheckReload(Access access) {
  const bool writing = access == Access::Writing;
  if (!InBracket()) {
    const TDateTime now = CurrentClock().Now();
    bool stale = LoadStamp == 0 || MillisecondsBetween(now, LoadStamp) / kMillisecondsPerSecond > ReloadAge;
    if (writing || MillisecondsBetween(now, LastCheck) > kCheckIntervalMs) {
      stale = stale || !ParserMessages.Empty() || IsFileNewer();
      LastCheck = now;
    }
    if (stale) ReadXmlFile();
  }
  if (writing) ThrowIfUnreadable();
}

void TKivConfigXMLFast::FileChanged() {
  Dirty = true;
  if (InBracket()) return;
  SaveXMLFile(false);
  ReadXmlFile();
}

void TKivConfigXMLFast::ReadXmlFile() {
  // The dialog runs a message loop, whose handlers make do with the previous tree.
  if (showing_messages_) return;

  if (UniFileExists(file_name_)) {
    LoadXMLFile(file_name_);
    FailedReads = 0;
  } else {
    ++FailedReads;
    ParserMessages.Clear();
    if (LoadStamp == 0) SaveXMLFile(true);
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
  TFastMemoryStream content(true);
  std::optional<FileStamp> stamp;
  {
    TFileStream file(OpenFileWaitingForLock(file_name, false, true));
    SkipUtf8Bom(file);
    content.Write(file.ReadToEnd());
    stamp = StampOnDisk();
  }
  content.SetPosition(0);
  if (!Tree.LoadFromStream(content, ParserMessages, file_name)) {
    ShowParserMessages();
    ThrowIfUnreadable();
  }
  known_stamp_ = stamp;
  Dirty = false;
}

void TKivConfigXMLFast::SaveXMLFile(bool is_new) {
  if (file_name_.empty()) RaiseNoConfigFile();
  ThrowIfUnreadable();
  if (is_new) {
    Tree.Clear();
    Tree.SetAttribute({}, kVersionAttribute, kNewFileVersion);
  }
  if (is_new || !IsReadOnly()) {
    TFastMemoryStream content(true);
    Tree.SaveToStream(content);
    BackUpProject(file_name_);
    ReplaceFileWaitingForLock(file_name_, content.Bytes());
    known_stamp_ = StampOnDisk();
    if (known_stamp_) LoadStamp = known_stamp_->WriteTime;
  }
  Dirty = false;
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
  ScopedValue showing(showing_messages_, true);
  const auto form = CreateScoped<TFXmlError>(&Application());
  form->ShowMessages(ParserMessages);
  form->ShowModal();
}

void TKivConfigXMLFast::ThrowIfUnreadable() const {
  if (ParserMessages.Empty()) return;
  throw BVException(Concat({TranslateText(L"!!Fehler in Datei:"), L" ", UniExtractFileName(file_name_)}));
}

}  // namespace bv
