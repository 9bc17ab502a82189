/*
 * Checks the component that starts a program, follows it and reports its end, and the function
 * that closes or kills a process. The Run fixture writes the starter's events into one string, so
 * a test compares the whole course of a run at once. Events arrive while the test pumps messages,
 * so a test has to wait through RunUntil or the methods built on it. The child program behaves
 * according to its argument, and each test using the fixture must see to it that the child ends,
 * because the destructor waits for that.
 */
#include "platform/core/Handle.h"

#include <tlhelp32.h>

#include "foundation/_4System.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/tasks/BVStartExtPrg.h"
#include "ui/tasks/Processes.h"

namespace bv::test {
namespace {

std::wstring ChildProgram() { return BesideProgram(L"tasks-child.exe"); }

// The id of a running child program; 0 when there is none.
DWORD RunningChild() {
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  // Process32FirstW fails unless the size is filled in beforehand.
  PROCESSENTRY32W entry{.dwSize = sizeof entry};
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    if (SameText(entry.szExeFile, L"tasks-child.exe")) return entry.th32ProcessID;
  }
  return 0;
}

bool RunUntil(const std::function<bool()>& condition) {
  return PumpUntil([&] {
    // Comes before the condition, so that an event delivered here is seen in the same round.
    CheckSynchronize();
    return condition();
  });
}

bool ChildEnds() {
  return RunUntil([] { return RunningChild() == 0; });
}

// A starter whose events are written down, a row of OnProgress as one.
struct Run {
  Run() {
    Starter->SetAppPathAndName(ChildProgram());
    Starter->StartPath = Folder.Path();
    Starter->SetWaitOptions({poNoteExit});
    Starter->OnAppStarted = [this](TComponent&) { Note(L"started"); };
    Starter->OnProgress = [this](TComponent&) {
      // The number of progress events depends on timing. Three in a row after the start give
      // "started;progress;", which can be compared exactly.
      if (!Events.ends_with(L"progress;")) Note(L"progress");
    };
    Starter->OnError = [this](TComponent&, DWORD code, std::wstring_view message) {
      Note(Concat({L"error ", IntToStr(code), L" ", message}));
    };
    Starter->OnAppFinished = [this](TComponent&, DWORD code) { Note(L"finished " + IntToStr(code)); };
  }
  // Runs while Starter still exists, so it sees a child that the test left behind.
  ~Run() { CHECK(ChildEnds()); }

  void Note(std::wstring_view event) {
    CHECK(GetCurrentThreadId() == UiThread);
    Events += Concat({event, L";"});
  }
  void StartAndWaitFor(std::wstring_view event) {
    // Without this, an event of an earlier run would end the wait at once.
    Events.clear();
    Starter->Start();
    WaitFor(event);
  }
  void WaitFor(std::wstring_view event) {
    // Looks for a part of the string, so "finished" is enough whatever the exit code.
    REQUIRE(RunUntil([&] { return Events.find(event) != Events.npos; }));
  }

  const DWORD UiThread = GetCurrentThreadId();
  const TempFolder Folder;
  std::wstring Events;
  // Declared last and so destroyed first, while Events and the folder that its handlers and its
  // program use are still there.
  ScopedComponent<TBVStartExtPrg> Starter = CreateScoped<TBVStartExtPrg>();
};

}  // namespace

TEST_CASE("the program's path and its parts are kept in step") {
  TBVStartExtPrg starter;
  starter.SetAppPath(L"C:\\one\\\\");
  // Without a file name there is no full path yet, but the folder is remembered for the next call.
  CHECK(starter.AppPathAndName() == L"");
  starter.SetAppFilename(L"a.exe");
  CHECK(starter.AppPathAndName() == L"C:\\one\\a.exe");
  starter.SetAppPath(L"C:\\two\\\\\\");
  CHECK(starter.AppPath() == L"C:\\two\\");
  CHECK(starter.AppPathAndName() == L"C:\\two\\a.exe");
  starter.SetAppPathAndName(L"D:\\three\\b.exe");
  CHECK(starter.AppPath() == L"D:\\three");
  CHECK(starter.AppFilename() == L"b.exe");
  // The value 2 has just the second bit set, so poForceExit must stay the second option of the
  // set.
  SetOrdPropByName(&starter, "WaitOptions", 2);
  CHECK(starter.WaitOptions() == TProcessOptions{poForceExit});
}

TEST_CASE_FIXTURE(Run, "a program gets its arguments unnarrowed and reports its exit code") {
  const std::wstring program = Folder / L"日本 語\\tasks-child.exe";
  WriteBytes(program, ReadBytes(ChildProgram()));
  Starter->SetAppPathAndName(program);
  Starter->StartPath.clear();
  // U+FF02 is a full-width quotation mark that a conversion to an 8-bit code page may turn into a
  // plain one, so it shows whether the text stays wide throughout.
  Starter->SetCmdLine(L" a\uFF02b ");
  Starter->SetShowWindow(swRestore);
  StartAndWaitFor(L"finished");
  CHECK(Events == L"started;progress;error 7 ;finished 7;");
  // The 9 is the value of SW_RESTORE. The program's path contains a blank and must arrive in
  // quotes, and the blanks around the arguments shrink to a single one in front.
  CHECK(ReadBytes(Folder / L"日本 語\\started.txt") == BytesOf(L"9 \"" + program + L"\" a\uFF02b"));

  Starter->SetCmdLine(L"ignored while active");
  // A run that has finished stays active until Stop, and a new command line is ignored until then.
  // The property keeps its outer blanks.
  CHECK(Starter->CmdLine() == L" a\uFF02b ");
  Starter->Stop();
  CHECK_FALSE(Starter->Active());
  Starter->SetWaitOptions({poNoteExit, poForceExit});
  StartAndWaitFor(L"finished");
  // With poForceExit the final event carries 50001, while the error event still gives the
  // program's own 7.
  CHECK(Events == L"started;progress;error 7 ;finished 50001;");
}

TEST_CASE_FIXTURE(Run, "a program that cannot be started is reported") {
  Starter->SetAppPathAndName(L"C:\\missing.exe");
  StartAndWaitFor(L"finished");
  // No "started" appears, and the system's error code serves as the exit code too.
  CHECK(Events == L"error 2 Datei nicht gefunden:C:\\missing.exe;finished 2;");

  Starter->Stop();
  Starter->SetAppPathAndName(ChildProgram());
  Starter->StartPath = Folder / L"missing";
  StartAndWaitFor(L"finished");
  CHECK(Events == L"error 267 " + SysErrorMessage(ERROR_DIRECTORY) + L";finished 267;");
}

TEST_CASE("runs leave no handles behind") {
  // The temporary is destroyed at the end of the statement, right after its start.
  CheckNoLeaks([] { TBVStartExtPrg().Start(); });
}

TEST_CASE_FIXTURE(Run, "a program that is not waited for, or no longer, runs on") {
  Starter->SetCmdLine(L"obey");
  SUBCASE("no options") {
    Starter->SetWaitOptions({});
    StartAndWaitFor(L"error");
    CHECK_FALSE(Starter->Active());
    // 259 is STILL_ACTIVE, the exit code Windows gives for a process that is still running.
    CHECK(Events == L"started;error 259 ;");
  }
  SUBCASE("stopped") {
    StartAndWaitFor(L"progress");
    CHECK(Starter->AppReady());
    Starter->Stop();
    Starter.Reset();
    CHECK(Events == L"started;progress;");
  }
  // A program can be asked to close once its window exists. The child runs on without its starter,
  // so the test must end it here.
  REQUIRE(PumpUntil([] { return FindWindowW(nullptr, L"tasks-child") != nullptr; }));
  CHECK(CloseOrKillProcess(RunningChild(), 60'000) == CloseOutcome::Closed);
}

TEST_CASE_FIXTURE(Run, "a forced program ends with its run") {
  Starter->SetWaitOptions({poNoteExit, poForceExit});
  Starter->SetCmdLine(L"ignore");
  SUBCASE("on Stop") {
    StartAndWaitFor(L"progress");
    Starter->Stop();
    CHECK(ChildEnds());
    // Stop ends the child without a "finished" event.
    CHECK(Events == L"started;progress;");
  }
  SUBCASE("on the next Start") {
    StartAndWaitFor(L"progress");
    // An open handle stays tied to the first process even after its end, whereas its id could be
    // given to another one.
    const UniqueHandle first(OpenProcess(SYNCHRONIZE, FALSE, RunningChild()));
    StartAndWaitFor(L"progress");
    CHECK(WaitForSingleObject(first.Get(), 60'000) == WAIT_OBJECT_0);
    Starter.Reset();
  }
  SUBCASE("when the component is freed before the program is ready") {
    Starter->SetCmdLine(L"busy");
    // The child exists as soon as Start returns, but no messages are pumped here, so no event has
    // been delivered when the starter goes.
    Starter->Start();
    CHECK(RunningChild() != 0);
    Starter.Reset();
    CHECK(Events == L"");
  }
  SUBCASE("when the component is freed by its own event") {
    Starter->OnProgress = [this](TComponent& sender) {
      sender.Free();
      Note(L"freed");
    };
    StartAndWaitFor(L"freed");
  }
}

TEST_CASE_FIXTURE(Run, "an event handler may throw, and may start the next run") {
  // Exceptions from handlers end up here instead of ending the run; the earlier handler comes back
  // at the end of the scope.
  const ScopedValue on_exception(Application().OnException,
                                 [this](TComponent*, const std::exception&) { Note(L"thrown"); });
  Starter->OnAppStarted = [](TComponent&) { throw Exception(L"from a handler"); };
  Starter->OnAppFinished = [this](TComponent&, DWORD) {
    // The first end notes nothing and puts this handler in its own place, so "finished" can come
    // only from the second run and the wait covers both.
    Starter->OnAppFinished = [this](TComponent&, DWORD) { Note(L"finished"); };
    Starter->Start();
  };
  StartAndWaitFor(L"finished");
  CHECK(Events == L"thrown;progress;error 7 ;thrown;progress;error 7 ;finished;");
}

TEST_CASE("a program that does not close is killed, but never this one") {
  Process child(ChildProgram(), L"ignore");
  // The child ignores the request to close, so it is killed after 40 milliseconds. The next check
  // shows that killing leaves exit code 0.
  CHECK(CloseOrKillProcess(child.Id(), 40) == CloseOutcome::Killed);
  CHECK(child.Wait() == 0);
  CHECK(CloseOrKillProcess(GetCurrentProcessId(), 0) == CloseOutcome::Failed);
}

TEST_CASE("a DLL is served by the host's message loop and can be unloaded during a run") {
  // "busy" is unloaded without waiting for a step, so the library also has to cope with a program
  // that is not ready yet.
  for (const auto& [arguments, steps_to_see] : {std::pair{L"ignore", 3}, {L"busy", 0}}) {
    UniqueModule library(LoadLibraryW(BesideProgram(L"tasks-starter.dll").c_str()));
    const auto start = FindExport<void (*)(const wchar_t*, const wchar_t*, int*)>(library.Get(), "StartProgram");
    REQUIRE(static_cast<bool>(start));
    int steps = 0;
    start(ChildProgram().c_str(), arguments, &steps);
    // The steps are counted inside the library, but the messages that drive them are pumped by
    // this program.
    if (steps_to_see > 0) CHECK(PumpUntil([&] { return steps >= steps_to_see; }));
    CHECK(RunningChild() != 0);

    // Must come before steps goes out of scope, as the library holds its address. That the module
    // is gone afterwards shows that nothing in the run kept it loaded.
    library.Reset();
    CHECK_FALSE(GetModuleHandleW(L"tasks-starter.dll"));
    CHECK(ChildEnds());
  }
}

}  // namespace bv::test
