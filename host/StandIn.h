// The control interface of the stand-in's KivApiDll.dll: all that the host knows, open to the program that plays it.
// Both sides come from one compiler and share one heap, so standard types cross the border. C++ exceptions do not.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Records.h"
#include "platform/core/StringList.h"

namespace bv::host {

enum class Edition { Viewer, Authoring };

// One call of CallConfig.
struct Command {
  int Code;
  const char* Key;
  const char* Value;
  char* Buffer;
};

struct MenuItem {
  std::string Path;
  std::string Caption;
  std::string Hint;
  void(WINAPI* Click)();
};

// A text by language code. "DE" is its key.
using DictionaryEntry = std::map<std::wstring, std::wstring>;

// A function that gives a text gives the message of its error, which is empty when all went well.
class StandIn {
 public:
  // From now on CallConfig is answered from a project file, and below "USER" from the user's file that goes with it.
  virtual std::wstring OpenProject(std::wstring_view file_name, Edition edition) noexcept = 0;
  // Stores the viewer language where the edition keeps it.
  virtual std::wstring SetLanguage(std::wstring_view language) noexcept = 0;

  // The host's own functions are in place in both.
  Record PluginRecord;
  Record ExportRecord;
  bool OffersExportRecord = true;

  std::vector<DictionaryEntry> Dictionary;
  std::wstring DataBaseLanguage;
  std::wstring DokuLanguage;
  std::map<std::wstring, TWideStringList> StringLists;
  std::vector<MenuItem> Menu;
  // The calls of HandlePluginMessage so far.
  int PluginMessages = 0;

  // Sees each command first. When it gives a result, the host does no more. It may call Raise.
  std::function<std::optional<int>(const Command& command)> OnCommand;
  // Takes the place of ExecTranslateW.
  std::function<int(const wchar_t* text, wchar_t* buffer)> OnExecTranslate;

 protected:
  ~StandIn() = default;
};

// Null when the start fails. Outside these two, the library's four functions must not be called.
extern "C" StandIn* StartStandIn() noexcept;
extern "C" void EndStandIn() noexcept;

// Reports an error as a host does. No destructor runs in the frames up to the plug-in.
[[noreturn]] inline void Raise(const wchar_t* message) {
  constexpr DWORD kCode = 0xE04B4956;
  const auto parameter = reinterpret_cast<ULONG_PTR>(message);
  RaiseException(kCode, EXCEPTION_NONCONTINUABLE, 1, &parameter);
  __builtin_unreachable();
}

}  // namespace bv::host
