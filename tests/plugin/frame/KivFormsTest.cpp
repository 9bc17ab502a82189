/*
 * Checks what forms take from their surroundings: fixed colours, shared cursors, and the
 * configuration, language codes and notifications that travel along the chain of owners. Each
 * lookup has its own reach, so the cases put plain TComponents between the forms to see which
 * calls get past them.
 */
#include "platform/widgets/Panel.h"
#include "platform/windowing/Screen.h"
#include "tests/plugin/frame/Fixtures.h"
#include "tests/support/Leaks.h"
#include "ui/forms/BVProgress.h"

namespace bv::test {

TEST_CASE("a form's system colours are fixed when it is created") {
  TPanel* panel = nullptr;
  const auto form = CreateScoped<TestForm>(nullptr, [&](TestForm& self) {
    panel = &CreateChild<TPanel>(self, self);
    panel->SetColor(clHighlight);
    Create<TComponent>(self);
  });
  // The colour is stored as a plain RGB value and no longer as a reference to a system colour.
  CHECK(form->Color() == RgbColor(GetSysColor(COLOR_BTNFACE)));
  CHECK(panel->Color() == RgbColor(GetSysColor(COLOR_HIGHLIGHT)));
  CHECK(form->DefaultMonitor == dmMainForm);
}

TEST_CASE("the cursors are loaded once, and forms leave nothing behind") {
  // This form stays alive and the cursor is loaded before the leak check, so that cursors loaded
  // once for all forms do not count as a leak.
  const auto first = CreateScoped<TestForm>();
  const HCURSOR hand = Screen().CursorHandle(crOpenHand);
  CheckNoLeaks([] { CreateScoped<TestForm>()->Handle(); });
  CHECK(Screen().CursorHandle(crOpenHand) == hand);
  for (const int slot : {5, 6, 7}) CHECK(Screen().CursorHandle(TCursor{slot}) != LoadCursorW(nullptr, IDC_ARROW));
}

TEST_CASE_FIXTURE(StartedFrame, "configuration and language codes come through the chain of owners") {
  // The owners are, from the inside out, a plain component, a TestForm and the main window, so the
  // configuration is found three steps up.
  auto& form = Create<TestForm>(Create<TComponent>(Create<TestForm>(FormDllMainWindow())));
  CHECK(&form.GetConfig() == &PluginConfig());
  CHECK(Thrown([&] { form.GetKivBVL(); }) == L"Kann kein gültiges KivBVL -Object ermitteln");
  CHECK(Thrown([] { CreateScoped<TestForm>()->GetConfig(); }) == L"Kann kein gültiges KivConfig-Object ermitteln");

  PluginConfig().WriteStringList(L"DATABASE\\LANGUAGES", {L"IT"});
  PluginConfig().WriteStringList(L"DATABASE\\Doku\\LANGUAGES", {L"ES"});
  CHECK(form.GetLanguageCode() == L"DE");
  CHECK(form.GetDataBaseLanguageCode() == L"IT");
  CHECK(form.GetDokuLanguageCode() == L"ES");
  // The host has no such code yet. The main window returns that empty answer, where the form above
  // turned to the configuration and found ES.
  CHECK(FormDllMainWindow().GetDokuLanguageCode().empty());

  Host->DataBaseLanguage = L"PL";
  Host->DokuLanguage = L"RU";
  CHECK(form.GetDataBaseLanguageCode() == L"PL");
  CHECK(form.GetDokuLanguageCode() == L"RU");

  // The shorter record still reaches the database language but no longer the Doku language, so the
  // latter comes from the configuration again.
  Host->ExportRecord.SetSize(0x100);
  CHECK(FormDllMainWindow().GetDataBaseLanguageCode() == L"PL");
  CHECK(FormDllMainWindow().GetDokuLanguageCode() == L"ES");
}

TEST_CASE("status, progress and notifications climb as far as they may") {
  struct Listener : TestForm {
    void SetStatusText(std::wstring_view text, bool, int) override { Status = text; }
    void NotifyOwnerForm(int a, int b) override { Sum += a + b; }
    std::wstring Status;
    int Sum = 0;
  };
  const auto top = CreateScoped<Listener>();
  auto& progress = CreateChild<TBVBiAutoProgress>(*top, *top);
  auto& child = Create<TestForm>(*top);
  auto& between = Create<TComponent>(*top);
  auto& grandchild = Create<TestForm>(between);
  // Two plain components separate this form from the top, against one for the grandchild.
  auto& too_far = Create<TestForm>(Create<TComponent>(between));

  child.SetStatusText(L"from the child", false, -1);
  grandchild.SetStatusText(L"lost", false, -1);
  CHECK(top->Status == L"from the child");

  child.ShowProgress(true);
  // Has no effect, as a plain component stands between this form and the one with the progress
  // bar.
  grandchild.ShowProgress(false);
  CHECK((progress.Visible() && progress.EnableAnimation()));
  child.ShowProgress(false);
  CHECK_FALSE((progress.Visible() || progress.EnableAnimation()));

  child.NotifyOwnerForm(1, 2);
  grandchild.NotifyOwnerForm(10, 20);
  too_far.NotifyOwnerForm(100, 200);
  // 1 + 2 from the child and 10 + 20 from the grandchild; the 300 from behind two plain components
  // do not arrive.
  CHECK(top->Sum == 33);
}

}  // namespace bv::test
