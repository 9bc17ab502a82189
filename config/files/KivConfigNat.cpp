/*
 * Spreads one settings store over several XML documents. A method with a key asks
 * FindDocumentForKey for a single document and hands it the call with the full key, prefix
 * included. Documents must therefore be mounted first, as a lookup without a match throws.
 * Brackets and changes go to all mounted documents instead, disabled ones too. What concerns the
 * main file goes to the document that serves the empty key. The methods that update the user file
 * work on the disk and then have the mounted document reload.
 */
#include "config/files/KivConfigNat.h"

#include "config/files/KivConfigFastDomXml.h"
#include "config/files/UserCfgFile.h"
#include "config/store/KeyTree.h"
#include "config/store/KivConfig.h"
#include "foundation/BVException.h"
#include "foundation/_4Files.h"
#include "ui/dialogs/BVDialogs.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

// Whether both fill a list with the same items for `key`.
bool SameList(void (IKivConfigNat::*read)(std::wstring_view, TWideStringList&), IKivConfigNat& a, IKivConfigNat& b,
              std::wstring_view key) {
  TWideStringList of_a;
  TWideStringList of_b;
  (a.*read)(key, of_a);
  (b.*read)(key, of_b);
  return of_a == of_b;
}

// Closes a bracket, or a write of several values, of each document, also of those after one whose save fails. The
// first error passes on.
template <class Documents>
void EndBrackets(const Documents& documents, void (TKivConfigXMLFast::*end)() = &TKivConfigXMLFast::EndCache) {
  std::exception_ptr first_error;
  for (TKivConfigXMLFast* document : documents) {
    try {
      (document->*end)();
    } catch (...) {
      // Later errors are dropped, since only one exception can leave the function.
      if (!first_error) first_error = std::current_exception();
    }
  }
  if (first_error) std::rethrow_exception(first_error);
}

}  // namespace

// MountPrefix comes from the base class; only the switch is added here.
class TKivConfigNat::MountedDocument : public TKivConfigXMLFast {
 public:
  // Takes the document out of the lookup only. It stays mounted, still gets its brackets, and
  // HasFiles counts it.
  bool Disabled = false;
};

// Mounting

TKivConfigXMLFast& TKivConfigNat::FindDocumentForKey(std::wstring_view key) const {
  MountedDocument* best = nullptr;
  for (MountedDocument* document : Documents) {
    // The empty prefix matches every key. With "" and "USER" mounted, "USER\Preis" goes to the
    // second and "DATABASE" to the first; once "USER" is disabled, both go to the first. The
    // comparison is case-sensitive.
    if (document->Disabled || !key.starts_with(document->MountPrefix)) continue;
    // Strictly greater, so that of two equal prefixes the earlier mount stays.
    if (!best || document->MountPrefix.size() > best->MountPrefix.size()) best = document;
  }
  if (!best) RaiseNoConfigFile();
  return *best;
}

bool TKivConfigNat::SetFileForKey(std::wstring_view prefix, std::wstring_view file_name, bool raise_on_error) {
  // The store owns the document from here on, so a failure below has to free it explicitly.
  auto& document = Create<MountedDocument>(*this);
  try {
    document.SetFileName(file_name);
    document.MountPrefix = prefix;
    // Comes last, so that a document whose file could not be set never gets into the list.
    Documents.push_back(&document);
    return true;
  } catch (const std::exception&) {
    document.Free();
    // Rethrows the error that was caught, after the document is gone. Without the flag the caller
    // learns of the failure only by the result.
    if (raise_on_error) throw;
    return false;
  }
}

bool TKivConfigNat::SetMainConfigFile(std::wstring_view file_name, bool raise_on_error) {
  // Tested before anything is unmounted, so a refused name leaves the store as it was. This throws
  // even if raise_on_error is false.
  if (file_name.find(L'?') != file_name.npos) throw BVException(TranslateText(L"!!Ungültiger Dateiname übergeben"));
  // Unmounts all documents, not just the main one. Files for other prefixes have to be mounted
  // again afterwards.
  ClearFiles();
  MainFileName.clear();
  // An empty name is a way to unmount everything; it returns false.
  if (file_name.empty() || !SetFileForKey({}, file_name, raise_on_error)) return false;
  // Set only after the mount has worked, so after a failure the name is empty.
  MainFileName = file_name;
  return true;
}

std::wstring TKivConfigNat::GetMainConfigFile() { return MainFileName; }

std::wstring TKivConfigNat::GetFileForKey(std::wstring_view key) { return FindDocumentForKey(key).FileName(); }

bool TKivConfigNat::DisableFileForKey(std::wstring_view prefix, bool disabled) {
  bool found = false;
  for (MountedDocument* document : Documents) {
    // The prefix must be equal here, not just a beginning as in the lookup. The loop goes on after
    // a hit, so that every document mounted at this prefix is switched.
    if (document->MountPrefix != prefix) continue;
    document->Disabled = disabled;
    found = true;
  }
  return found;
}

void TKivConfigNat::ClearFiles() {
  while (!Documents.empty()) {
    MountedDocument* document = Documents.back();
    // Taken off the list before it is freed, so that the list holds no dangling pointer in the
    // meantime.
    Documents.pop_back();
    document->Free();
  }
}

void TKivConfigNat::Clear() { ClearFiles(); }

bool TKivConfigNat::HasFiles() { return !Documents.empty(); }

// Brackets

int TKivConfigNat::BeginCache() {
  // The caller closes no bracket that failed to open.
  std::vector<MountedDocument*> begun;
  // If the third document fails to open its bracket, the first two are closed again while the
  // exception leaves the method.
  ScopeExit undo([&begun] { EndBrackets(begun); });
  for (MountedDocument* document : Documents) {
    document->BeginCache();
    // Noted only after BeginCache has returned, so a document that failed is not closed.
    begun.push_back(document);
  }
  // All are open now and stay so until EndCache.
  undo.Dismiss();
  return 0;
}

int TKivConfigNat::EndCache() {
  EndBrackets(Documents);
  return 0;
}

// A document mounted meanwhile ignores the end of a write that it has not seen begin.
void TKivConfigNat::BeginChange() {
  for (MountedDocument* document : Documents) document->BeginChange();
}

void TKivConfigNat::EndChange() { EndBrackets(Documents, &TKivConfigXMLFast::EndChange); }

// The store's own state

// Each document sees to its own freshness.
int TKivConfigNat::Refresh() { return 0; }

std::wstring TKivConfigNat::GetCurrentChangeId() { return ChangeId; }

void TKivConfigNat::SetRootDirectoryForWriteFileName(std::wstring_view folder) { RootFolder = folder; }

std::wstring TKivConfigNat::GetRootDirectoryForWriteFileName() { return RootFolder; }

void TKivConfigNat::SetKorrinIstRunning(bool running) { HostMode = running; }

bool TKivConfigNat::GetKorrinIstRunning() { return HostMode; }

void TKivConfigNat::SetDllCallBackFunction(TConfigCallback) { Refuse(L"SetDllCallBackFunction"); }

void TKivConfigNat::SetDllUTF8Mode(bool) { Refuse(L"SetDllUTF8Mode"); }

// The main file

void TKivConfigNat::RefreshDom() { MainDocument().RefreshDom(); }

long double TKivConfigNat::ReadVersion() { return MainDocument().ReadVersion(); }

void TKivConfigNat::WriteVersion(long double version) { MainDocument().WriteVersion(version); }

void TKivConfigNat::ExtractTexte(TWideStringList& lines, const TWideStringList* languages) {
  MainDocument().ExtractTexte(lines, languages);
}

bool TKivConfigNat::IsReadOnly(bool show_message) {
  // HasFiles comes first because MainDocument throws when nothing is mounted. An empty store
  // counts as not read-only.
  const bool read_only = HasFiles() && MainDocument().IsReadOnly();
  if (read_only && show_message) {
    MessageDlgSimple(Concat({TranslateText(L"!!Die Projekt-Konfigurationsdatei ist scheibgeschützt!"), kLineBreak,
                             TranslateText(L"!!Es sind keine Änderungen möglich.")}),
                     mtWarning, {mbOK});
  }
  return read_only;
}

// The user file

std::wstring TKivConfigNat::PrepareUserFile() {
  const std::wstring folder = GetUserCfgDir();
  if (!UniDirectoryExists(folder)) UniForceDirectories(folder);
  return folder + L"\\OvrUser.cfg";
}

std::wstring TKivConfigNat::MakeUserCfg(std::wstring_view template_file) {
  std::wstring user_file = PrepareUserFile();
  // Reset at each call, so IsNewUserCfg speaks of the latest one. If creating the file throws, it
  // stays false.
  UserCfgCreated = false;
  if (!UniFileExists(user_file)) {
    CreateUserFile(user_file, template_file);
    UserCfgCreated = true;
  }
  return user_file;
}

bool TKivConfigNat::IsNewUserCfg() { return UserCfgCreated; }

std::wstring TKivConfigNat::UpdateUserCfg() {
  std::wstring user_file = PrepareUserFile();
  if (UniFileExists(user_file)) UpdateUserFile(user_file, MainFileName);
  // The file was changed through a document of its own, so the mounted one still holds the old
  // tree. If nothing is mounted at "USER", this reaches the document with a shorter matching
  // prefix.
  FindDocumentForKey(kUserKey).RefreshDom();
  return user_file;
}

bool TKivConfigNat::CompareAndUpdateUserCfg(std::wstring_view template_file) {
  const std::wstring user_file = PrepareUserFile();
  // A missing user file is not created here, in contrast to MakeUserCfg, and gives false.
  const bool added = UniFileExists(user_file) && CompleteUserFile(user_file, template_file);
  FindDocumentForKey(kUserKey).RefreshDom();
  return added;
}

// Keys, each in the file that serves it

bool TKivConfigNat::IsEqual(TKivConfig& other, std::wstring_view key) {
  bool equal = true;
  WalkKeys(*this, key, [&](std::wstring_view path) {
    // The walk covers only the keys of this store; a key that only the other one has shows in the
    // subkey list of its parent. Values are compared without their types. The leading test keeps a
    // difference once found, whatever keys are still visited.
    equal = equal && ReadRawData(path).Value == other.ReadRawData(path).Value &&
            SameList(&IKivConfigNat::ReadAttributeList, *this, other, path) &&
            SameList(&IKivConfigNat::ReadSubKeys, *this, other, path);
    return equal;
  });
  return equal;
}

void TKivConfigNat::WriteRect(std::wstring_view key, const RECT& rect) {
  // Stored as a list of one, which replaces any rectangle list at this key.
  FindDocumentForKey(key).WriteRectList(key, {&rect, 1});
}

void TKivConfigNat::ReadRect(std::wstring_view key, RECT& rect) {
  TKivConfigXMLFast& document = FindDocumentForKey(key);
  // Without a stored rectangle the caller's value stays as it is. The test includes 0, since that
  // is the count written for a single entry.
  if (document.ReadRectCount(key) >= 0) rect = document.ReadRectEntry(key, 0);
}

void TKivConfigNat::WriteProgVersiontoBVK(std::wstring_view key, std::wstring_view version) {
  // The key only selects the document; the version itself is written at that document's root.
  FindDocumentForKey(key).WriteProgVersion(version);
}

std::wstring TKivConfigNat::ReadString(std::wstring_view key, std::wstring_view default_value) {
  return FindDocumentForKey(key).ReadString(key, default_value);
}

void TKivConfigNat::WriteString(std::wstring_view key, std::wstring_view value) {
  FindDocumentForKey(key).WriteString(key, value);
}

int TKivConfigNat::ReadInteger(std::wstring_view key, int default_value) {
  return FindDocumentForKey(key).ReadInteger(key, default_value);
}

void TKivConfigNat::WriteInteger(std::wstring_view key, int value) { FindDocumentForKey(key).WriteInteger(key, value); }

bool TKivConfigNat::ReadBool(std::wstring_view key, bool default_value) {
  return FindDocumentForKey(key).ReadBool(key, default_value);
}

void TKivConfigNat::WriteBool(std::wstring_view key, bool value) { FindDocumentForKey(key).WriteBool(key, value); }

void TKivConfigNat::ReadStringList(std::wstring_view key, TWideStringList& list) {
  // The document's answer whether there was a value is dropped: a missing list arrives as an empty
  // one.
  FindDocumentForKey(key).ReadStringList(key, list);
}

void TKivConfigNat::WriteStringList(std::wstring_view key, const TWideStringList& list) {
  FindDocumentForKey(key).WriteStringList(key, list);
}

RawData TKivConfigNat::ReadRawData(std::wstring_view key) { return FindDocumentForKey(key).ReadRawData(key); }

void TKivConfigNat::WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) {
  FindDocumentForKey(key).WriteRawData(key, type, value);
}

void TKivConfigNat::DeleteValue(std::wstring_view key) { FindDocumentForKey(key).DeleteValue(key); }

bool TKivConfigNat::KeyExists(std::wstring_view key) { return FindDocumentForKey(key).KeyExists(key); }

void TKivConfigNat::ReadSubKeys(std::wstring_view key, TWideStringList& list) {
  // Only one document is asked. Keys in a document mounted at a longer prefix below this key are
  // not merged in.
  FindDocumentForKey(key).ReadSubKeys(key, list);
}

void TKivConfigNat::ReadAllSubKeys(std::wstring_view key, TWideStringList& list) {
  FindDocumentForKey(key).ReadAllSubKeys(key, list);
}

void TKivConfigNat::WriteSubKeys(std::wstring_view key, const TWideStringList& names) {
  FindDocumentForKey(key).WriteSubKeys(key, names);
}

void TKivConfigNat::DeleteKey(std::wstring_view key) { FindDocumentForKey(key).DeleteKey(key); }

std::wstring TKivConfigNat::ReadAttribute(std::wstring_view key, std::wstring_view name) {
  return FindDocumentForKey(key).ReadAttribute(key, name);
}

void TKivConfigNat::WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  FindDocumentForKey(key).WriteAttribute(key, name, value);
}

void TKivConfigNat::DeleteAttribute(std::wstring_view key, std::wstring_view name) {
  FindDocumentForKey(key).DeleteAttribute(key, name);
}

void TKivConfigNat::ReadAttributeList(std::wstring_view key, TWideStringList& list) {
  FindDocumentForKey(key).ReadAttributeList(key, list);
}

bool TKivConfigNat::HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  return FindDocumentForKey(key).HasAttributeOnPath(key, name, value);
}

}  // namespace bv
