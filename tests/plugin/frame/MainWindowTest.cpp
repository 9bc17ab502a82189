/*
 * Drives the plug-in's main window inside a test host and checks what it does for the forms around
 * it: idle time, language changes, modal order, monitor changes, calls from worker threads,
 * destruction and icons. The cases create forms owned by FormDllMainWindow(), or free-standing
 * ones with CreateScoped, and then stir them through the host, through posted messages or by
 * calling PluginIdle directly. With StartedFrame the plug-in is ready for use; with LoadedFrame
 * the case calls InitW itself, after its own preparations.
 */
#include "foundation/BVException.h"
#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "tests/plugin/frame/Fixtures.h"
#include "tests/support/Windows.h"

namespace bv::test {

TEST_CASE_FIXTURE(StartedFrame, "idle time reaches every form, and their errors go nowhere") {
  bool reported = false;
  const ScopedValue event(Application().OnException, [&](TComponent*, const std::exception&) { reported = true; });
  // The form sits below a plain component that belongs to another form, so idle time must be
  // passed down the whole tree of owners, not just to the main window's direct forms.
  auto& deep = Create<TestForm>(Create<TComponent>(Create<TestForm>(FormDllMainWindow())));
  int calls = 0;
  deep.OnIdle = [&] {
    ++calls;
    throw Exception(L"idle");
  };
  // The second round shows that the exception of the first does not end the idle calls. WM_NULL
  // has no effect of its own; it only gives the loop a message after which it can become idle.
  for (const int expected : {1, 2}) {
    PostMessageW(Host.MainWindow(), WM_NULL, 0, 0);
    CHECK(PumpUntil([&] { return calls >= expected; }));
  }
  CHECK_FALSE(reported);
}

TEST_CASE_FIXTURE(StartedFrame, "a form may free itself in a notification") {
  auto& first = Create<TestForm>(FormDllMainWindow());
  auto& second = Create<TestForm>(FormDllMainWindow());
  int reached = 0;
  // The form is destroyed while its own handler runs, so the walk over the forms must survive
  // losing the current one and still reach the next.
  first.OnLanguageChanged = [&] { first.Free(); };
  second.OnLanguageChanged = [&] { ++reached; };
  second.OnIdle = [&] { second.Free(); };
  Create<TestForm>(FormDllMainWindow()).OnIdle = [&] { ++reached; };
  ChangeLanguage(L"EN");
  bool done = true;
  FormDllMainWindow().PluginIdle(Application(), done);
  // One count comes from the second form's language change, one from the third form's idle call
  // after the second has freed itself.
  CHECK(reached == 2);
}

TEST_CASE_FIXTURE(StartedFrame, "the top modal form is kept above the host's registered window") {
  const auto is_covered = [&](TForm& form) {
    // GW_HWNDPREV goes towards the top of the z-order, so null means that the top was reached
    // without meeting the host's window.
    HWND above = form.Handle();
    while (above && above != Host.MainWindow()) above = GetWindow(above, GW_HWNDPREV);
    return above != nullptr;
  };
  const WhenModal user([&](TForm& form) {
    bool done = true;
    // Shown only now, it is not the owner of the form.
    ShowWindow(Host.MainWindow(), SW_SHOWNA);
    // Puts the form directly below the host's window. As that window is not registered yet, the
    // idle call leaves the form covered.
    SetWindowPos(form.Handle(), Host.MainWindow(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    FormDllMainWindow().PluginIdle(Application(), done);
    CHECK(is_covered(form));
    Host.Call(host::kRegisterHostWindow, L"MAINWINDOW", Host.MainWindow());
    // An arbitrary handle value under the same name must not keep the form from rising above the
    // real window.
    Host.Call(host::kRegisterHostWindow, L"MAINWINDOW", reinterpret_cast<HWND>(0x12345));
    FormDllMainWindow().PluginIdle(Application(), done);
    CHECK_FALSE(is_covered(form));
  });
  // ShowModal returns only after the form is closed, so the checks have to be installed in
  // WhenModal beforehand.
  Create<TestForm>(FormDllMainWindow()).ShowModal();
}

TEST_CASE_FIXTURE(StartedFrame, "a new monitor centres the owned and the hidden forms, once") {
  auto& owned = Create<TestForm>(FormDllMainWindow());
  const auto hidden = CreateScoped<TestForm>();
  const auto shown = CreateScoped<TestForm>();
  owned.Show();
  shown->Show();
  const RECT corner{10, 10, 210, 110};
  // The size stays 200 by 100, and the middle is 640, 512, that of an area of 1280 by 1024.
  const RECT centre{540, 462, 740, 562};
  for (TForm* form : {&owned, hidden.Get(), shown.Get()}) form->SetBounds(corner);

  Host.Call(host::kMonitorChanged, 0);
  CHECK(owned.Bounds() == centre);
  CHECK(hidden->Bounds() == centre);
  CHECK(shown->Bounds() == corner);

  owned.SetBounds(corner);
  // The first change has used up the centring, so whatever number follows, the form stays where it
  // was put.
  for (const int monitor : {0, 7, -3}) Host.Call(host::kMonitorChanged, monitor);
  CHECK(owned.Bounds() == corner);
}

TEST_CASE_FIXTURE(StartedFrame, "a worker's call is run from a plain message loop") {
  DWORD ran_on = 0;
  const auto work = [](void* result) WINAPI -> DWORD {
    Synchronize([result] { *static_cast<DWORD*>(result) = GetCurrentThreadId(); });
    return 0;
  };
  const UniqueHandle worker(CreateThread(nullptr, 0, work, &ran_on, 0, nullptr));
  // Polls without blocking, because this thread has to go on handling messages: the worker's call
  // runs here, and a blocking wait would hold it up.
  REQUIRE(PumpUntil([&] { return WaitForSingleObject(worker.Get(), 0) == WAIT_OBJECT_0; }));
  CHECK(ran_on == GetCurrentThreadId());
}

TEST_CASE_FIXTURE(StartedFrame, "no error leaves the main form's destruction") {
  const Watch<TestForm> form = &Create<TestForm>(FormDllMainWindow());
  form->OnDestroy = [](TComponent&) { throw Exception(L"destroy"); };
  CHECK_NOTHROW(FormDllMainWindow().Free());
  CHECK_FALSE(form);
  CHECK_THROWS_AS(InitW(), EInvalidOperation);
}

TEST_CASE_FIXTURE(LoadedFrame, "the icon is the configured file's in the viewer, else the library's") {
  // One black pixel.
  constexpr unsigned char kIcon[] = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 24, 0, 48, 0, 0, 0, 22, 0, 0, 0, 40, 0,
                                     0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 8,  0, 0, 0, 0,  0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 0, 0};
  std::string file(std::begin(kIcon), std::end(kIcon));
  bool from_file = false;
  SUBCASE("an icon") { from_file = true; }
  SUBCASE("no icon") { file = "This is no icon."; }
  // The icon is configured under VIEWER, so in this edition the file must be ignored although it
  // is valid.
  SUBCASE("the authoring edition") { REQUIRE(Host->OpenProject(Host.File, host::Edition::Authoring).empty()); }
  WriteBytes(Host.Folder / L"Own.ico", file);
  CallConfig(102, "VIEWER\\Icon", "Own.ico", nullptr);

  const auto plain = CreateScoped<TestForm>();
  const auto dialog = CreateScoped<TestForm>(nullptr, [](TestForm& self) { self.SetBorderStyle(bsDialog); });
  // Emptied first, so that the icon found afterwards can only have come from InitW.
  Application().SetIcon({});
  InitW();
  CHECK_FALSE(Application().Icon().Empty());
  // Without a usable file the main window keeps no icon of its own, and the library's goes to the
  // application alone.
  CHECK(FormDllMainWindow().Icon().Empty() == !from_file);
  CHECK(plain->Icon().Handle() == FormDllMainWindow().Icon().Handle());
  CHECK(dialog->Icon().Empty());
}

}  // namespace bv::test
