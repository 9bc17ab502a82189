#include "platform/widgets/ShellDialogs.h"

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/widgets/VistaDialogApi.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/ThemedControls.h"

// After Windows' main header.
#include <cderr.h>
#include <commdlg.h>

namespace bv {
namespace {

constexpr DWORD kLongestPath = 32'768;

// What each of the dialogs needs around it.
class DialogScope : NonCopyable {
 public:
  DialogScope() : current_folder_(kLongestPath, L'\0') {
    Application().Hints().CancelHint();
    current_folder_.resize(GetCurrentDirectoryW(kLongestPath, current_folder_.data()));
  }
  // The dialog for opening may ignore the wish not to change the folder.
  ~DialogScope() { SetCurrentDirectoryW(current_folder_.c_str()); }

  HWND Owner() const { return GetActiveWindow() ? GetActiveWindow() : Application().Handle(); }
  // The dialogs of the newer styles do not work without.
  bool HasApartment() const { return apartment_.Entered(); }

 private:
  std::wstring current_folder_;
  ApartmentScope apartment_;
  ThemedControlsScope themed_;
};

void Check(HRESULT result) {
  if (FAILED(result)) throw EOSError(result);
}

// Null when Windows has none.
UniqueCom<vista::FileDialog> NewVistaDialog(FilePurpose purpose) {
  UniqueCom<vista::FileDialog> dialog;
  CoCreateInstance(purpose == FilePurpose::Open ? vista::kOpenDialogClass : vista::kSaveDialogClass, nullptr,
                   CLSCTX_INPROC_SERVER, vista::kFileDialogId, reinterpret_cast<void**>(dialog.Put()));
  return dialog;
}

// A folder that does not exist is passed over.
void StartIn(vista::FileDialog& dialog, const std::wstring& folder) {
  const auto create_item =
      FindExport<vista::CreateItemFunction>(GetModuleHandleW(L"shell32.dll"), "SHCreateItemFromParsingName");
  UniqueCom<IShellItem> item;
  if (folder.empty() || !create_item) return;
  if (SUCCEEDED(create_item(folder.c_str(), nullptr, __uuidof(IShellItem), item.Put()))) dialog.SetFolder(item.Get());
}

// The options that the dialogs begin with are those of FilePurpose.
void SetUp(vista::FileDialog& dialog, const FileRequest& request) {
  DWORD options = 0;
  Check(dialog.GetOptions(&options));
  Check(dialog.SetOptions(options | vista::kNoChangeDir | vista::kForceFileSystem));
  if (!request.Title.empty()) dialog.SetTitle(request.Title.c_str());
  if (!request.DefaultExt.empty()) dialog.SetDefaultExtension(request.DefaultExt.c_str());

  // As in the classic dialog, the folder of the file wins.
  const std::size_t name_start = request.FileName.rfind(L'\\') + 1;
  StartIn(dialog, name_start > 0 ? request.FileName.substr(0, name_start) : request.InitialDir);
  dialog.SetFileName(request.FileName.c_str() + name_start);

  std::vector<vista::FilterSpec> types;
  types.reserve(request.FileTypes.size());
  for (const TFileType& type : request.FileTypes) types.push_back({type.DisplayName.c_str(), type.FileMask.c_str()});
  if (types.empty()) return;
  Check(dialog.SetFileTypes(types.size(), types.data()));
  dialog.SetFileTypeIndex(request.FileTypeIndex);
}

FileChoice ChoiceOf(vista::FileDialog& dialog) {
  UniqueCom<IShellItem> item;
  Check(dialog.GetResult(item.Put()));
  UniqueTaskMemory<wchar_t> path;
  Check(item.Get()->GetDisplayName(SIGDN_FILESYSPATH, path.Put()));
  UINT index = 0;
  dialog.GetFileTypeIndex(&index);
  return {path.Get(), static_cast<int>(index)};
}

int CALLBACK SelectInitialFolder(HWND dialog, UINT event, LPARAM, LPARAM folder) {
  if (event == BFFM_INITIALIZED && folder) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, folder);
  return 0;
}

std::wstring_view TakeField(std::wstring_view& filter) {
  const std::wstring_view field = filter.substr(0, filter.find(L'|'));
  filter.remove_prefix(field.size());
  TakeChar(filter, L'|');
  return field;
}

}  // namespace

std::vector<TFileType> FileTypesOfFilter(std::wstring_view filter) {
  std::vector<TFileType> types;
  while (!filter.empty()) {
    const std::wstring_view name = TakeField(filter);
    const std::wstring_view mask = TakeField(filter);
    types.push_back({std::wstring(name), std::wstring(mask.empty() ? name : mask)});
  }
  return types;
}

std::optional<FileChoice> ShowClassicFileDialog(const FileRequest& request) {
  const DialogScope scope;
  std::wstring filter;
  for (const TFileType& type : request.FileTypes) {
    // An empty name would end the list.
    filter += (type.DisplayName.empty() ? type.FileMask : type.DisplayName) + L'\0' + type.FileMask + L'\0';
  }
  std::wstring path = request.FileName;
  path.resize(kLongestPath - 1);

  const bool opens = request.Purpose == FilePurpose::Open;
  OPENFILENAMEW dialog{
      .lStructSize = sizeof dialog,
      .hwndOwner = scope.Owner(),
      .lpstrFilter = PointerOrNull(filter),
      .nFilterIndex = static_cast<DWORD>(request.FileTypeIndex),
      .lpstrFile = path.data(),
      .nMaxFile = path.size(),
      .lpstrInitialDir = PointerOrNull(request.InitialDir),
      .lpstrTitle = PointerOrNull(request.Title),
      .Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST,
      .lpstrDefExt = PointerOrNull(request.DefaultExt)};
  dialog.Flags |= opens ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT;

  // Not imported: it would bring the print spooler's library into every load of ours.
  const UniqueModule library(LoadLibraryW(L"comdlg32.dll"));
  const auto show =
      FindExport<decltype(&GetOpenFileNameW)>(library.Get(), opens ? "GetOpenFileNameW" : "GetSaveFileNameW");
  const auto last_error = FindExport<decltype(&CommDlgExtendedError)>(library.Get(), "CommDlgExtendedError");
  if (!show || !last_error) RaiseLastOSError();
  if (show(&dialog)) {
    return FileChoice{std::wstring(TextWithin(path.data(), path.size())), static_cast<int>(dialog.nFilterIndex)};
  }
  const DWORD error = last_error();
  if (error != 0) throw EOSError(error == FNERR_INVALIDFILENAME ? ERROR_INVALID_NAME : ERROR_CAN_NOT_COMPLETE);
  return std::nullopt;
}

std::optional<FileChoice> ShowVistaFileDialog(const FileRequest& request) {
  const DialogScope scope;
  UniqueCom<vista::FileDialog> dialog;
  if (IsWindowsAtLeast(6, 0) && scope.HasApartment()) dialog = NewVistaDialog(request.Purpose);
  if (!dialog) return ShowClassicFileDialog(request);

  SetUp(*dialog.Get(), request);
  const HRESULT result = dialog.Get()->Show(scope.Owner());
  if (result == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
  Check(result);
  return ChoiceOf(*dialog.Get());
}

std::optional<std::wstring> BrowseForFolder(const std::wstring& title, const std::wstring& initial_folder,
                                            BrowseOptions options) {
  const DialogScope scope;
  wchar_t path[MAX_PATH] = {};
  BROWSEINFOW dialog{.hwndOwner = scope.Owner(),
                     .pszDisplayName = path,
                     .lpszTitle = title.c_str(),
                     .ulFlags = BIF_RETURNONLYFSDIRS,
                     .lpfn = SelectInitialFolder,
                     .lParam = reinterpret_cast<LPARAM>(PointerOrNull(initial_folder))};
  if (options.Has(BrowseOption::NewDialogStyle) && scope.HasApartment()) dialog.ulFlags |= BIF_NEWDIALOGSTYLE;
  if (options.Has(BrowseOption::EditBox)) dialog.ulFlags |= BIF_EDITBOX;
  const UniqueTaskMemory<ITEMIDLIST> folder(SHBrowseForFolderW(&dialog));
  if (!folder || !SHGetPathFromIDListW(folder.Get(), path)) return std::nullopt;
  return path;
}

}  // namespace bv
