#include "ui/translation/BVLPlugin.h"

#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4System.h"
#include "foundation/_4Versions.h"
#include "foundation/_4string.h"
#include "platform/core/ForeignCall.h"
#include "platform/core/Scope.h"

namespace bv {
namespace {

// Calls the exports of a language library and notes whether one failed to answer.
class ExportReader {
 public:
  explicit ExportReader(HMODULE library) : library_(library) {}

  bool Has(const char* name) const { return GetProcAddress(library_, name) != nullptr; }
  bool Complete() const { return complete_; }

  int Number(const char* name) {
    int number = 0;
    Call<int>(name, [&](int answer) { number = answer; });
    return number;
  }

  std::string Text(const char* name) {
    std::string_view text;
    Call<const char*>(name, [&](const char* answer) {
      if (!answer) complete_ = false;
      text = TextAt(answer);
    });
    return std::string(text);
  }

 private:
  // `take` runs under the guard too, since a pointer that it is given may be wild.
  template <class Result, class F>
  void Call(const char* name, F take) {
    const auto function = FindExport<Result(WINAPI*)()>(library_, name);
    if (!function || !TryForeignCall([&] { take(function()); })) complete_ = false;
  }

  HMODULE library_;
  bool complete_ = true;
};

// `name` is what the error calls the file.
UniqueModule OpenLibrary(std::wstring_view full_path, DWORD flags, std::wstring_view name) {
  // Windows would show a box of its own for a damaged file.
  const UINT host_mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const ScopeExit restore_mode([host_mode] { SetErrorMode(host_mode); });
  UniqueModule library = UniLoadLibraryEx(full_path, nullptr, flags);
  if (!library) throw ELoadPluginError(Concat({L"Error loading Plug-In \"", name, L"\", ", LastErrorText()}));
  return library;
}

}  // namespace

void TBVLPlugin::LoadFromFile(std::wstring_view file_name) {
  Unload();
  path_ = WideToAnsi(file_name);
  file_name_ = WideToAnsi(UniExtractFileName(file_name));
  // A path that is not absolute would send Windows along its search path, where anyone may have put a library.
  full_path_ = IsAbsolutePath(file_name) ? std::wstring(file_name) : Concat({GetExeDir(), L"\\", file_name});

  const bool complete = CallExports(OpenLibrary(full_path_, 0, file_name).Get());
  module_ = OpenLibrary(full_path_, LOAD_LIBRARY_AS_DATAFILE, file_name);
  if (!complete) throw ELoadPluginError(Concat({L"Error loading Plugin-Data \"", file_name, L"\""}));
  LoadOverrides(file_name);
}

bool TBVLPlugin::CallExports(HMODULE library) {
  ExportReader exports(library);
  Author = exports.Text("GetAuthor");
  Description = exports.Text("GetDescription");
  SPK = UpperCase(exports.Text("GetSPK"));
  FullName = exports.Has("GetFullNameUTF8") ? Utf8ToWide(exports.Text("GetFullNameUTF8"))
                                            : AnsiToWide(exports.Text("GetFullName"));
  SpkId = exports.Number("GetSpkId");
  MaxEntry = exports.Number("GetMaxEntry");
  return exports.Complete();
}

void TBVLPlugin::LoadOverrides(std::wstring_view file_name) {
  // What the file of an earlier load said must not decide about this one.
  CustomTrans.CutVersion.clear();
  CustomTrans.LoadCustomTrans(file_name);
  const std::wstring version = GetFileVersion();
  if (CustomTrans.CutVersion.empty()) CustomTrans.CutVersion = version;
  if (CustomTrans.CutVersion != version) CustomTrans.ClearOverrides();
}

void TBVLPlugin::Unload() {
  module_.Reset();
  texts_.clear();
  CustomTrans.ClearOverrides();
}

std::wstring TBVLPlugin::GetFileVersion() const {
  return full_path_.empty() ? std::wstring() : GetFileVersionString(full_path_);
}

std::wstring TBVLPlugin::GetTextById(int id) const {
  if (auto custom = CustomTrans.LookupCustomText(id)) return *std::move(custom);
  std::wstring text = OwnText(id);
  if (text.empty()) text = AnsiToWide(SPK) + L'?';
  return text;
}

std::wstring TBVLPlugin::OwnText(int id) const {
  // Windows takes a null module for the host program, and cuts an id down to the 16 bits that string tables have.
  if (!module_ || id < 0 || id > kLastStringId) return {};
  // Beyond the texts lie the keys, which are read once.
  if (id > MaxEntry) return LoadWideResString(module_.Get(), id);
  if (id >= std::ssize(texts_)) texts_.resize(id + 1);
  if (texts_[id].empty()) texts_[id] = LoadWideResString(module_.Get(), id);
  return texts_[id];
}

}  // namespace bv
