// The language libraries of these tests. "Sample" comes in DE, EN and FR of the version 2.5.0.1, and in IT of another.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/Files.h"
#include "tests/support/Test.h"
#include "ui/translation/BVL_PluginMan.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::test {

// The ids of Sample.tsv.
enum SampleText { kOpen = 1, kClose, kHelp, kGermanOnly, kSpecial };

// A file in the program's folder for the length of a test.
class ProgramFile : NonCopyable {
 public:
  ProgramFile(std::wstring_view name, std::string_view bytes) : Path(BesideProgram(name)) { WriteBytes(Path, bytes); }
  ~ProgramFile() { DeleteFileW(Path.c_str()); }

  const std::wstring Path;
};

inline std::string BuiltLibrary(std::wstring_view name) { return ReadBytes(BesideProgram(name)); }

// The engine's manager for the length of a test.
class InstalledLibraries : public TBVLPluginManager {
 public:
  explicit InstalledLibraries(std::string_view prefix = "Sample") {
    FileName = prefix;
    InstallLanguageManager(*this);
  }
  ~InstalledLibraries() override { SetCurrentLanguage(L"DE"); }
};

}  // namespace bv::test
