#include "ui/forms/BVForms.h"

#include "foundation/BVException.h"
#include "foundation/SpecialFolders.h"
#include "platform/core/Stream.h"
#include "platform/widgets/Button.h"
#include "platform/windowing/Hints.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "tests/ui/forms/HostWindow.h"
#include "ui/forms/_4forms.h"

namespace bv {

class TFormWithoutLayout : public TBVForm {};

namespace {

using namespace test;

class TSampleForm : public TBVForm {
 public:
  explicit TSampleForm(TNotifyEvent on_create = {}) { OnCreate = std::move(on_create); }

  bool IgnoreFocusCorrection() const override { return KeepsFocus; }

  TButton* Button = nullptr;
  bool KeepsFocus = false;

 protected:
  bool BuildLayout() override {
    TBVForm::BuildLayout();
    SetClientSize({400, 320});
    SetConstraints({.MinHeight = 300});
    Button = &CreateChild<TButton>(*this, *this);
    Button->SetBounds(8, 16, 100, 24);
    return true;
  }
};

class TSkippingForm : public TSampleForm {
  bool SkipFormResource() const override { return true; }
};

TEST_CASE("a descendant of the base form needs a layout unless it skips it") {
  CHECK(CreateScoped<TBVForm>()->Font().Name() == L"Segoe UI");
  CHECK(CreateScoped<TSampleForm>()->Button->Font().Name() == L"Segoe UI");
  CHECK(CreateScoped<TSkippingForm>()->Button == nullptr);
  CHECK(Thrown<EResNotFound>([] { const auto form = CreateScoped<TFormWithoutLayout>(); }) ==
        L"Ressource TFormWithoutLayout wurde nicht gefunden");
}

TEST_CASE("an exception of OnCreate reaches the code that creates the form") {
  const auto fail = [](TComponent&) { throw Exception(L"kaputt"); };
  CHECK(Thrown([&] { const auto form = CreateScoped<TSampleForm>(nullptr, fail); }) == L"kaputt");
}

TEST_CASE("a form takes the main form's icon") {
  const auto main_form = &Application().CreateForm<TBVForm>();
  const ScopeExit free_it([&] { main_form->Free(); });
  main_form->SetIcon(TIcon::FromResource(nullptr, IDI_WARNING));
  CHECK(CreateScoped<TSampleForm>()->Icon().Handle() == main_form->Icon().Handle());
}

TEST_CASE("the caption reads back without one leading debug mark") {
  const auto form = CreateScoped<TBVForm>();
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {{L"DEBUG - Titel", L"Titel"},
                                                                   {L"DEBUG - DEBUG - Titel", L"DEBUG - Titel"},
                                                                   {L"debug - Titel", L"debug - Titel"},
                                                                   {L"Ein DEBUG - Titel", L"Ein DEBUG - Titel"}};
  for (const auto& [written, read] : cases) {
    form->SetCaption(written);
    CHECK(form->Caption() == read);
    CHECK(form->Text() == written);
  }
}

TEST_CASE("layout and minimum size are scaled to the screen" * doctest::test_suite("120 dpi")) {
  const auto form = CreateScoped<TSampleForm>();
  CHECK(form->ClientRect() == RECT{0, 0, 500, 400});
  CHECK(form->Button->Bounds() == RECT{10, 20, 135, 50});
  CHECK(form->Constraints().MinHeight == 375);
  CHECK(form->Constraints().MinWidth == 0);
  form->SetHeight(100);
  CHECK(form->Height() == 375);

  const auto unscale = [](TComponent& sender) { static_cast<TForm&>(sender).Scaled = false; };
  CHECK(CreateScoped<TSampleForm>(nullptr, unscale)->Constraints().MinHeight == 300);
}

TEST_CASE("hints are shown as HTML") {
  const auto form = CreateScoped<TSampleForm>();
  ShowAndWait(*form);
  const auto width_of = [&](std::wstring_view hint) {
    form->Button->Hint = hint;
    return HoverForHint(*form->Button).Width();
  };
  CHECK(width_of(L"<u>Hinweis</u>") == width_of(L"Hinweis"));
}

TEST_CASE("modal forms stack up, and the windows below are disabled until they end") {
  const HostWindow host;
  const auto outer = CreateScoped<TSampleForm>();
  const auto inner = CreateScoped<TSampleForm>();
  const WhenModal on_outer([&](TForm&) {
    CHECK(TopModalForm() == outer.Get());
    const WhenModal on_inner([&](TForm&) {
      CHECK(TopModalForm() == inner.Get());
      CHECK(outer->IsModal());
      CHECK_FALSE(IsWindowEnabled(outer->Handle()));
      CHECK_FALSE(CorrectModalFocus());
      inner->Free();
    });
    CHECK(inner->ShowModal() == mrCancel);
    CHECK_THROWS_AS(outer->ShowModal(), EInvalidOperation);
    CHECK(TopModalForm() == outer.Get());
    CHECK(IsWindowEnabled(outer->Handle()));
    CHECK_FALSE(IsWindowEnabled(host.Handle()));
    outer->SetModalResult(mrYes);
  });
  CHECK(outer->ShowModal() == mrYes);
  CHECK(TopModalForm() == nullptr);
  CHECK(IsWindowEnabled(host.Handle()));
}

TEST_CASE("the top modal form gets the focus back from other forms") {
  const auto modal = CreateScoped<TSampleForm>();
  const auto other = CreateScoped<TSampleForm>();
  bool corrected = false;
  SUBCASE("from an ordinary one") { corrected = true; }
  SUBCASE("not from one that says so") { other->KeepsFocus = true; }
  SUBCASE("not from one on the task bar") { SetWindowLongW(other->Handle(), GWL_EXSTYLE, WS_EX_APPWINDOW); }

  const WhenModal user([&](TForm&) {
    ShowAndWait(*other);
    CHECK(CorrectModalFocus() == corrected);
    CHECK(modal->Button->Focused() == corrected);
  });
  modal->ShowModal();
  CHECK_FALSE(CorrectModalFocus());
}

TEST_CASE("minimising a modal form minimises the application until the form ends") {
  const HostWindow host;
  const auto form = CreateScoped<TSampleForm>();
  const WhenModal user([&](TForm&) {
    SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    CHECK(IsIconic(host.Handle()));
    CHECK_FALSE(IsIconic(form->Handle()));
    CHECK_FALSE(IsWindowEnabled(host.Handle()));
  });
  form->ShowModal();
  CHECK_FALSE(IsIconic(host.Handle()));
}

TEST_CASE("maximising a modal form maximises the application too") {
  const HostWindow host;
  const auto form = CreateScoped<TSampleForm>();
  const WhenModal user([&](TForm&) {
    SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    CHECK(IsZoomed(host.Handle()));
    CHECK(IsZoomed(form->Handle()));
    CHECK(GetActiveWindow() == form->Handle());
  });
  form->ShowModal();
  CHECK(IsZoomed(host.Handle()));
}

TEST_CASE("the title shows progress only while the application is minimised") {
  const HostWindow host;
  SetApplicationTitle(L"Katalog");
  SetTitleIfMinimized(L"10 %");
  CHECK(GetApplicationTitle() == L"Katalog");

  ShowWindow(host.Handle(), SW_MINIMIZE);
  SetTitleIfMinimized(L"20 %");
  CHECK(GetApplicationTitle() == L"20 %");
  const auto created_meanwhile = CreateScoped<TBVForm>();

  ShowWindow(host.Handle(), SW_RESTORE);
  CHECK(PumpUntil([] { return GetApplicationTitle() == L"Katalog"; }));
}

TEST_CASE("a window that is adopted while it is minimised keeps its title when it is restored") {
  const HostWindow host;
  ShowWindow(host.Handle(), SW_MINIMIZE);
  Application().SetHandle(host.Handle());
  SetApplicationTitle(L"Ersatzteile");
  CHECK(Application().IsMinimized());
  Application().Restore();
  CHECK(GetApplicationTitle() == L"Ersatzteile");
}

// A form whose button throws.
struct FailingForm {
  FailingForm() {
    DeleteFileW(log.c_str());
    ShowAndWait(*form);
  }

  template <class E>
  void Fail(std::wstring_view message) {
    form->Button->OnClick = [message](TComponent&) { throw E(message); };
    SendMessageW(form->Button->Handle(), BM_CLICK, 0, 0);
  }

  // 07:05 and a half.
  FakeClock clock{EncodeDate(2031, 2, 3) + (7 * 60 + 5.5) / (24 * 60)};
  const std::wstring log = GetMyDocumentsDir() + L"\\ZALFail.log";
  ScopedComponent<TSampleForm> form = CreateScoped<TSampleForm>();
};

TEST_CASE_FIXTURE(FailingForm, "the fail log holds the last error of an event handler, which is also shown") {
  {
    const WhenModal user([](TForm&) {});
    Fail<BVException>(L"Die Größe der Datei stimmt nicht");
  }
  CHECK(ReadBytes(log) == "03.02.2031 07:05\r\nDie Gr\xF6\xDF\x65 der Datei stimmt nicht\r\n");

  // Other exceptions get Windows' own box.
  bool shown = false;
  TTimer user;
  user.OnTimer = [&](TComponent&) {
    if (const HWND box = FindWindowW(L"#32770", nullptr)) shown = PostMessageW(box, WM_CLOSE, 0, 0);
  };
  user.SetInterval(10);
  user.SetEnabled(true);
  Fail<EListError>(L"Index");
  CHECK(shown);
  CHECK(ReadBytes(log) == "03.02.2031 07:05\r\nIndex\r\n");
}

TEST_CASE_FIXTURE(FailingForm, "an error takes the progress out of the title, and leaves any other title alone") {
  // Adopted after the last form was created.
  const HostWindow host;
  SUBCASE("not minimised") {}
  SUBCASE("minimised") { ShowWindow(host.Handle(), SW_MINIMIZE); }
  SetTitleIfMinimized(L"50 %");
  const WhenModal user([](TForm&) {});
  Fail<BVException>(L"Fehler");
  CHECK(WindowText(host.Handle()) == L"Katalog");
}

TEST_CASE_FIXTURE(FailingForm, "an error is shown although the fail log cannot be written") {
  WriteBytes(log, "alt");
  const TFileStream reader(log, FileMode::Read);
  const WhenModal user([](TForm&) {});
  Fail<BVException>(L"Fehler");
  CHECK(ReadBytes(log) == "alt");
}

TEST_CASE_FIXTURE(FailingForm, "nothing is logged of an empty message, or when the application has its own handler") {
  Fail<BVException>(L"");

  std::string handled;
  const ScopedValue own(Application().OnException, [&](TComponent*, const std::exception& e) { handled = e.what(); });
  const auto later = CreateScoped<TBVForm>();
  Fail<BVException>(L"Fehler");
  CHECK(handled == "Fehler");
  CHECK_FALSE(Exists(log));
}

TEST_CASE("base forms leave nothing behind") {
  CheckNoLeaks([] { CreateScoped<TSampleForm>()->Button->Handle(); });
}

}  // namespace
}  // namespace bv
