// What the tests of the configuration files share with one another and with their second process.
#pragma once

#include <string>
#include <string_view>

#include "config/files/BVTimeoutDlg.h"
#include "platform/core/Text.h"
#include "platform/windowing/Screen.h"
#include "tests/support/Files.h"

namespace bv::test {

// The exit code of OtherProgram when its job has returned.
inline constexpr int kJobDone = 7;
// A job "add-..." writes this many sub-keys, one by one, below the key of its own name.
inline constexpr int kAddedKeys = 100;

inline Process StartOtherProgram(std::wstring_view job, std::wstring_view file) {
  return Process(BesideProgram(L"OtherProgram.exe"), Concat({job, L" \"", file, L"\""}));
}

// The wait dialog, while it is shown.
inline TBVTimeoutDLG* WaitDialog() {
  for (TForm* form : Screen().Forms()) {
    if (auto* dialog = dynamic_cast<TBVTimeoutDLG*>(form); dialog && dialog->Visible()) return dialog;
  }
  return nullptr;
}

}  // namespace bv::test
