/*
 * Checks what a TKivForm does to the components of its layout, and which status panel its text
 * reaches. Layouts are passed to TestForm as functions, so the components exist when the form
 * restyles them. The status case runs a table of panel choices and then follows a text up through
 * owning forms.
 */
#include "foundation/_4System.h"
#include "platform/widgets/FolderNameEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "tests/plugin/frame/Fixtures.h"
#include "ui/controls/BVToolBar.h"

namespace bv::test {

TEST_CASE("the components of a form's layout are restyled by their kind, and later ones are not") {
  const auto form = CreateScoped<TestForm>(nullptr, [](TestForm& self) {
    CreateChild<TEdit>(self, self);
    CreateChild<TFolderNameEdit>(self, self);
    CreateChild<TFolderNameEdit>(self, self, "WithOptions").Options = {BrowseOption::EditBox};
    // The odd size here and the odd font name below make it visible that both menus get the
    // system's menu font.
    Create<TMainMenu>(self).Font().SetSize(30);
    Create<TPopupMenu>(self).Font().SetName(L"Courier New");
    CreateChild<TBVToolBar>(self, self);
    CreateChild<TPageControl>(self, self);
  });
  form->ForEachOwned<TEdit>([](TEdit& edit) { CHECK(edit.UseSystemMenu); });
  form->ForEachOwned<TFolderNameEdit>([](TFolderNameEdit& edit) {
    // Only the unnamed edit gets the new dialog style; options that the layout has set itself are
    // kept.
    CHECK(edit.Options == BrowseOptions{edit.Name().empty() ? BrowseOption::NewDialogStyle : BrowseOption::EditBox});
  });
  TFont menu_font;
  GetSystemUIFont(UiFontKind::Menu, menu_font);
  form->ForEachOwned<TMenu>([&](TMenu& menu) {
    CHECK(!menu.SystemFont());
    CHECK(menu.Font().Name() == L"Segoe UI");
    CHECK(menu.Font().Height() == menu_font.Height());
    CHECK(menu.DrawStyle() == MenuDrawStyle::Office2003);
  });
  CHECK(form->FirstOwned<TMainMenu>()->ItemSpace() == 0);
  CHECK(form->FirstOwned<TBVToolBar>()->OverflowMenu().DrawStyle() == MenuDrawStyle::Office2003);
  CHECK(ColorToRGB(form->FirstOwned<TPageControl>()->HotTrackFont().Color()) == GetSysColor(COLOR_HOTLIGHT));
  // Created after the layout was built, so it keeps its default.
  CHECK(!CreateChild<TEdit>(*form, *form).UseSystemMenu);
}

TEST_CASE("a status text goes to the panel named, else the preferred one, else the first without a control") {
  // Matches none of the panel indexes 0 to 2, so the loop expects all of them to be empty.
  constexpr int kNowhere = -1;
  constexpr struct {
    // Controls is the number of leading panels that hold a control, and -1 means no choice. In {1,
    // -1, 3, 1} the named panel 3 does not exist, so the text goes to panel 1, the first without a
    // control. In {0, 3, -1, kNowhere} the preferred panel is missing and the text is dropped. In
    // {0, 9, 1, 1} the named panel wins before the bad preference matters.
    int Controls, Preferred, Named, Expected;
  } kCases[] = {
      {0, -1, -1, 0}, {1, -1, -1, 1},       {1, -1, 3, 1}, {3, -1, -1, kNowhere}, {3, -1, 2, 2},
      {1, 0, -1, 0},  {0, 3, -1, kNowhere}, {0, 9, 1, 1},  {0, -2, -1, kNowhere},
  };
  const auto owner = CreateScoped<TestForm>();
  TStatusPanel& owners_panel = CreateChild<TStatusBar>(*owner, *owner).AddPanel(50);
  for (const auto& each : kCases) {
    CAPTURE(&each - kCases);
    auto& form = Create<TestForm>(*owner);
    auto& bar = CreateChild<TStatusBar>(form, form);
    for (int index = 0; index < 3; ++index) {
      bar.AddPanel(50).SetControl(index < each.Controls ? &Create<TEdit>(form) : nullptr);
    }
    form.StatusPanelIndex = each.Preferred;
    form.SetStatusText(L"Text", true, each.Named);
    for (int index = 0; index < 3; ++index) {
      CHECK(bar.Panel(index).Text() == (index == each.Expected ? L"Text" : L""));
      CHECK(bar.Panel(index).IsHtml() == (index == each.Expected));
    }
  }

  // Only a form without a status bar passes the text on, and only to a form that owns it directly.
  Create<TestForm>(Create<TForm>(*owner)).SetStatusText(L"lost", false, 0);
  CHECK(owners_panel.Text() == L"");
  // Both owners on the way are TestForms, and the one between has no status bar, so the text
  // climbs two steps.
  Create<TestForm>(Create<TestForm>(*owner)).SetStatusText(L"passed on", false, 0);
  CHECK(owners_panel.Text() == L"passed on");
}

}  // namespace bv::test
