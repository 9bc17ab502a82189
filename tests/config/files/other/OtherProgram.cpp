// Another program that works on a configuration file: OtherProgram <job> <file>.
#include "config/Layer.h"
#include "config/files/BVTimeoutDlg.h"
#include "config/files/KivConfigExe.h"
#include "config/files/_4FileOpenWithTimeOut.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "platform/widgets/Button.h"
#include "tests/config/files/Fixtures.h"
#include "tests/support/FakeClock.h"

namespace bv::test {
namespace {

// Waits for a file that never comes, and leaves the milliseconds waited in "<file>.waited".
void WaitInVain(const std::wstring& file, bool press_exit) {
  FakeClock clock;
  clock.OnSleep = [&] {
    TBVTimeoutDLG* dialog = WaitDialog();
    if (!dialog) return;
    if (press_exit) dialog->ButtonExit->Click();
    WriteBytes(file + L".waited", std::to_string(clock.Elapsed()));
  };
  OpenFileWaitingForLock(file, false, true);
}

void Run(std::wstring_view job, const std::wstring& file) {
  if (job == L"press-exit" || job == L"time-out") return WaitInVain(file, job == L"press-exit");
  if (job == L"hold") {
    const TFileStream held(file, FileMode::Read);
    WriteBytes(file + L".held", {});
    Sleep(INFINITE);
  }
  const auto config = CreateScoped<TKivConfigExe>();
  config->SetMainConfigFile(file, true);
  if (job == L"change") return config->WriteString(L"Theirs", L"added");
  if (job.starts_with(L"add-")) {
    for (int i = 0; i < kAddedKeys; ++i) config->WriteInteger(Concat({job, L"\\K", IntToStr(i)}), i);
  }
  for (int round = config->ReadInteger(L"Round", 0) + 1; job == L"keep-saving"; ++round) {
    config->WriteInteger(L"Round", round);
    WriteBytes(file + L".saving", {});
  }
}

}  // namespace
}  // namespace bv::test

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 1;
  bv::StartModules(bv::kConfigLayer);
  bv::test::Run(argv[1], argv[2]);
  bv::EndModules(bv::kConfigLayer);
  return bv::test::kJobDone;
}
