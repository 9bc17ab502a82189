// One loaded language library with the customer's overrides of its texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Handle.h"
#include "ui/translation/BVCustomTrans.h"

namespace bv {

struct ELoadPluginError : Exception {
  using Exception::Exception;
};

// The highest id that a string table can have.
inline constexpr int kLastStringId = 0xFFFF;

class TBVLPlugin {
 public:
  // Asks the library about itself, keeps it as a data file and reads its overrides. A name without a folder is looked
  // for in the host program's folder and nowhere else. Throws ELoadPluginError when the file cannot be loaded, lacks an
  // export or has one that faults or answers null; errors of reading the overrides pass on.
  void LoadFromFile(std::wstring_view file_name);
  void Unload();

  // The name that the library was loaded by, and that name without its folder.
  const std::string& Path() const { return path_; }
  const std::string& FileName() const { return file_name_; }
  // The "FileVersion" text of the file.
  std::wstring GetFileVersion() const;

  // The override, else the first 999 characters of the library's text, else SPK and "?".
  std::wstring GetTextById(int id) const;

  std::string Author;
  std::string Description;
  // The language code, upper-cased.
  std::string SPK;
  // The language's name for display.
  std::wstring FullName;
  int SpkId = 0;
  // The number of texts.
  int MaxEntry = 0;
  TBVCustomTrans CustomTrans;

 private:
  // Returns whether all of them were there and gave an answer.
  bool CallExports(HMODULE library);
  void LoadOverrides(std::wstring_view file_name);
  // Empty when the library has none.
  std::wstring OwnText(int id) const;

  UniqueModule module_;
  // By id, the texts up to MaxEntry that have been read; Windows takes long to find one.
  mutable std::vector<std::wstring> texts_;
  std::string path_;
  std::string file_name_;
  std::wstring full_path_;
};

}  // namespace bv
