// The host program's side: the running stand-in with its main window, and a plug-in loaded into it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/StandIn.h"
#include "platform/core/Handle.h"
#include "platform/core/Scope.h"

namespace bv::host {

// One at a time. The errors of the stand-in are thrown as Exception.
class Session : NonCopyable {
 public:
  explicit Session(std::wstring_view project_file, Edition edition = Edition::Viewer);

  StandIn* operator->() const { return stand_in_.get(); }
  // Hidden until someone shows it.
  HWND MainWindow() const { return window_.Get(); }
  void SetLanguage(std::wstring_view language) const;

 private:
  struct End {
    void operator()(StandIn*) const { EndStandIn(); }
  };

  std::unique_ptr<StandIn, End> stand_in_;
  UniqueWindow window_;
};

// Loaded while the object lives.
class Plugin {
 public:
  // Throws EOSError when the library cannot be loaded or lacks an export.
  explicit Plugin(const std::wstring& file_name);

  HMODULE Module() const { return module_.Get(); }
  // The window of its hidden main form; null when there is none.
  HWND MainWindow() const;

 private:
  UniqueModule module_;

 public:
  BYTE(WINAPI* const GetUTF8Mode)();
  void(WINAPI* const SetUTF8Mode)(BYTE mode);
  void(WINAPI* const InitW)(HWND host_window, Record* record);
};

}  // namespace bv::host
