// The stand-in host over a project file and a user folder of its own.
#pragma once

#include <string>
#include <vector>

#include "host/Session.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {

// A viewer project in German, English and French. Its key "USER" has `user`, and "VIEWER" also `viewer`.
struct Project {
  explicit Project(std::string_view viewer = {}, std::string_view user = {}) {
    const std::string own_folder = WideToAnsi(Folder.Path().substr(Folder.Path().rfind(L'\\')));
    WriteBytes(File, "<BRENVIK><INSTALL><INSTDIR>s" + own_folder +
                         "</INSTDIR></INSTALL><VIEWER><LANGUAGES>lsDE|sEN|sFR" + "</LANGUAGES>" + std::string(viewer) +
                         "</VIEWER><USER>" + std::string(user) + "</USER></BRENVIK>");
  }

  bool Holds(std::string_view bytes) const { return ReadBytes(File).find(bytes) != std::string::npos; }

  TempFolder Folder;
  std::wstring File = Folder / L"Main.BVK";
};

struct TestHost : Project, host::Session {
  explicit TestHost(host::Edition edition = host::Edition::Viewer, std::string_view viewer = {},
                    std::string_view user = {})
      : Project(viewer, user), Session(File, edition) {
    (*this)->Dictionary = {{{L"DE", L"Stückliste"}, {L"EN", L"Parts list"}}};
  }

  // Calls what the plug-in has put into a slot of its record.
  template <class Function, class... Args>
  auto Call(host::Slot<Function> slot, Args... args) const {
    const Function handler = (*this)->PluginRecord.Get(slot);
    REQUIRE((handler != nullptr));
    return handler(args...);
  }

  // From now on the host raises `message` at every configuration command.
  void RaiseAlways(const wchar_t* message) const {
    (*this)->OnCommand = [message](const host::Command&) -> std::optional<int> { host::Raise(message); };
  }
};

}  // namespace bv::test
