// Windows' dialogs for choosing a file or a folder. They are modal to the thread's active window, have the themed
// controls, and leave the process's current folder as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FlagSet.h"

namespace bv {

struct TFileType {
  std::wstring DisplayName;
  std::wstring FileMask;  // "*.jpg;*.png"
};

// The types of a filter, which is "name|mask|name|mask". A last name without a mask is its own mask.
std::vector<TFileType> FileTypesOfFilter(std::wstring_view filter);

// A file to open must exist; before one is saved over, the user is asked.
enum class FilePurpose : std::uint8_t { Open, Save };

// An empty text leaves the matter to Windows.
struct FileRequest {
  FilePurpose Purpose;
  std::wstring Title;
  std::vector<TFileType> FileTypes;
  int FileTypeIndex;  // from 1
  std::wstring FileName;
  std::wstring InitialDir;
  std::wstring DefaultExt;
};

struct FileChoice {
  std::wstring FileName;
  int FileTypeIndex;
};

// Nothing when the user cancels. Throw EOSError when the dialog cannot be shown. Where Windows lacks the dialog of the
// Vista style, the classic one takes its place.
std::optional<FileChoice> ShowClassicFileDialog(const FileRequest& request);
std::optional<FileChoice> ShowVistaFileDialog(const FileRequest& request);

enum class BrowseOption : std::uint8_t {
  NewDialogStyle,  // it can be resized, and can create folders
  EditBox,         // a name can be typed
};
using BrowseOptions = FlagSet<BrowseOption>;

// Nothing when the user cancels.
std::optional<std::wstring> BrowseForFolder(const std::wstring& title, const std::wstring& initial_folder,
                                            BrowseOptions options);

}  // namespace bv
