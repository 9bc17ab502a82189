#include <vector>

#include "config/files/KIVXMLError.h"
#include "config/files/_4FileOpenWithTimeOut.h"
#include "platform/core/Stream.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/config/files/Fixtures.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/controls/BvTitle.h"

namespace bv::test {
namespace {

struct LockedFile {
  TempFolder Folder;
  std::wstring Path = Folder / L"a file with a name that is too long for the dialog.BVK";
  UniqueHandle Lock = TryOpenFile(Path, FileMode::Create);
  FakeClock Time;
};

TEST_CASE_FIXTURE(LockedFile, "a short lock is waited out in silence, and the file is then shared as promised") {
  Time.OnSleep = [&] {
    CHECK_FALSE(WaitDialog());
    if (Time.Elapsed() == 20'000) Lock.Reset();
  };
  UniqueHandle file = OpenFileWaitingForLock(Path, false, true);
  CHECK(Time.Elapsed() == 20'000);
  CHECK(TryOpenFile(Path, FileMode::Read));
  CHECK_FALSE(TryOpenFile(Path, FileMode::Create));

  file.Reset();
  WriteBytes(Path, "old");
  TFileStream written(OpenFileWaitingForLock(Path, true, true));
  CHECK(written.Size() == 0);
  CHECK_FALSE(TryOpenFile(Path, FileMode::ReadShared));
}

TEST_CASE_FIXTURE(LockedFile, "without waiting, twenty seconds end in an error") {
  CHECK(Thrown([&] { OpenFileWaitingForLock(Path, true, false); }) ==
        L"Datei " + Path + L" wird von anderer Anwendung gesperrt und kann nicht geschrieben werden");
  CHECK(Time.Elapsed() == 20'100);
  CHECK(Thrown([&] { OpenFileWaitingForLock(Folder / L"%missing", false, false); }) ==
        L"Datei " + Folder / L"%missing" + L" wird von anderer Anwendung gesperrt und kann nicht gelesen werden");
}

TEST_CASE_FIXTURE(LockedFile, "the dialog comes after twenty seconds, and again twenty after each Continue") {
  const std::function<void(TBVTimeoutDLG&)> answers[] = {
      [](TBVTimeoutDLG& dialog) { PostMessageW(dialog.ButtonContinue->Handle(), BM_CLICK, 0, 0); },
      [](TBVTimeoutDLG& dialog) { PostMessageW(dialog.ActiveControl()->Handle(), WM_KEYDOWN, VK_RETURN, 0); },
      [](TBVTimeoutDLG& dialog) { PostMessageW(dialog.ButtonExit->Handle(), WM_KEYDOWN, VK_ESCAPE, 0); },
      [](TBVTimeoutDLG& dialog) { PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0); },
      [&](TBVTimeoutDLG& dialog) {
        CHECK(dialog.BVTitle->Caption() == L"Die Datei ist von einem anderen Benutzer gesperrt");
        CHECK(dialog.ButtonExit->Caption() == L"Programm beenden");
        CHECK(dialog.LabelMeldung->Caption().ends_with(
            L" ...... o long for the dialog.BVK kann nicht zum schreiben geöffnet weden!\r\n"
            L"Es wird gewartet, bis die Sperre wieder aufgehoben wird."));
        Lock.Reset();
      },
  };
  std::vector<std::int64_t> shown_at;
  Watch<TBVTimeoutDLG> answered;
  Time.OnSleep = [&] {
    REQUIRE(Time.Elapsed() < 110'000);
    if (answered || !WaitDialog()) return;
    answered = WaitDialog();
    answers[shown_at.size()](*answered);
    shown_at.push_back(Time.Elapsed());
  };
  ReplaceFileWaitingForLock(Path, "new");

  // Each answer takes one round to be dispatched and one to be seen.
  CHECK(shown_at == std::vector<std::int64_t>{20'200, 40'500, 60'800, 81'100, 101'400});
  CHECK_FALSE(answered);
  CHECK(ReadBytes(Path) == "new");
}

TEST_CASE_FIXTURE(LockedFile, "Exit, or two minutes of the dialog, end the process with exit code 0") {
  CHECK(StartOtherProgram(L"press-exit", Path).Wait() == 0);
  CHECK(ReadBytes(Path + L".waited") == "20200");
  CHECK(StartOtherProgram(L"time-out", Path).Wait() == 0);
  CHECK(ReadBytes(Path + L".waited") == "140200");
}

TEST_CASE("the wait dialog leaves the messages of other windows alone, and does not hide behind a form on top") {
  const auto other = CreateScoped<TForm>();
  other->SetStayOnTop(true);
  ShowAndWait(*other);
  PostMessageW(other->Handle(), WM_CLOSE, 0, 0);

  FakeClock clock;
  const auto dialog = CreateScoped<TBVTimeoutDLG>();
  dialog->ShowWait(L"Without a limit", 0);
  clock.Advance(1'000'000);
  CHECK_FALSE(dialog->Poll());
  CHECK(dialog->StayOnTop());
  CHECK(other->Visible());
  Pump();
}

TEST_CASE("the dialogs leave nothing behind") {
  CheckNoLeaks([] {
    CreateScoped<TBVTimeoutDLG>()->ShowWait(L"Title", 0);
    CreateScoped<TFXmlError>()->Show();
  });
}

}  // namespace
}  // namespace bv::test
