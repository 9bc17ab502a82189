/*
 * Builds a complete plug-in form with menu, tool bar, tabs, grid and status bar, and saves it and
 * its open menu in German and English. Texts that begin with "!!" are keys for the translation,
 * while data such as part numbers goes without the mark. OrderForm creates its controls in
 * BuildLayout; the scene then switches the language, translates the same form again and sets the
 * status texts anew in each pass.
 */
#include "platform/widgets/FolderNameEdit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/StringGrid.h"
#include "plugin/KivForms.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/SystemWindows.h"
#include "ui/controls/BVToolBar.h"
#include "ui/translation/BVL_PluginMan.h"
#include "ui/translation/_LanguageDLL.h"

// After Windows' main header.
#include <commctrl.h>

namespace bv::gallery {
namespace {

class OrderForm : public TKivForm {
 public:
  // Null until BuildLayout has run; public because the scene needs the tabs' window.
  TPageControl* Pages = nullptr;

 protected:
  bool BuildLayout() override {
    SetCaption(L"!!Bestellung");
    SetClientSize({420, 290});
    BuildMenu();
    auto& tools = CreateChild<TBVToolBar>(*this, *this);
    for (const wchar_t* caption : {L"!!Speichern", L"!!Suchen"}) tools.AddButton().SetCaption(caption);
    BuildPages();

    auto& status = CreateChild<TStatusBar>(*this, *this);
    // Created with an owner but no parent; the status bar panel takes it in below.
    auto& progress = Create<TProgressBar>(*this);
    progress.SetPosition(60);
    status.AddPanel(100).SetControl(&progress);
    status.AddPanel(160);
    // Panel 2, where the scene writes "!!Bereit"; panel 0 is taken by the progress bar.
    status.AddPanel(80);
    return true;
  }

 private:
  void BuildMenu() {
    TMenuItem& bar = Create<TMainMenu>(*this).Items();
    TMenuItem& file = bar.Add(*this, L"!!&Datei");
    for (const wchar_t* caption : {L"!!&Bearbeiten", L"!!&Hilfe"}) bar.Add(*this, caption);
    for (const wchar_t* caption : {L"!!&Neue Bestellung", L"!!Ö&ffnen..."}) file.Add(*this, caption);
    // Adding an item to an item makes the outer one a submenu, here with a single entry.
    file.Add(*this, L"!!&Zuletzt verwendet").Add(*this, L"4711");
    file.Add(*this, kSeparatorCaption);
    file.Add(*this, L"!!&Preise anzeigen").SetChecked(true);
    file.Add(*this, L"!!&Drucken").SetEnabled(false);
  }

  void BuildPages() {
    Pages = &CreateChild<TPageControl>(*this, *this);
    // Takes the space that the bars along the edges leave free.
    Pages->SetAlign(alClient);
    auto& items = CreateChild<TTabSheet>(*this, *Pages);
    items.SetCaption(L"!!&Positionen");
    CreateChild<TTabSheet>(*this, *Pages).SetCaption(L"!!&Lieferung");
    Field<TEdit>(items, 8, L"!!Kunde:").SetText(L"Müller & Söhne");
    Field<TFolderNameEdit>(items, 36, L"!!Ablage der Bestellungen:").SetText(L"C:\\Bestellungen");

    auto& grid = CreateChild<TStringGrid>(*this, items);
    grid.SetBounds(8, 68, 394, 120);
    grid.SetColCount(3);
    // Two heading rows, as the unit "(Stück)" has a row of its own under the column titles.
    grid.SetFixedRows(2);
    constexpr const wchar_t* kCells[][3] = {{L"!!Teilenummer", L"!!Benennung", L"!!Menge"},
                                            {L"", L"", L"!!(Stück)"},
                                            {L"100-221", L"Ölfilter", L"2"},
                                            {L"100-305", L"Dichtring 12 x 16", L"10"},
                                            {L"204-017", L"Keilriemen", L"1"}};
    for (int column = 0; column < grid.ColCount(); ++column) {
      grid.SetColWidth(column, 120);
      // The row count is left at the grid's default, which must not exceed the five rows of
      // kCells.
      for (int row = 0; row < grid.RowCount(); ++row) grid.SetCell(column, row, WideToAnsi(kCells[row][column]));
    }
  }

  // Puts a label and an edit of the given type on one line. The edit ends at 160 + 242 = 402, the
  // same right edge as the grid at 8 + 394.
  template <class Edit>
  Edit& Field(TControl& parent, int top, std::wstring_view caption) {
    auto& label = CreateChild<TLabel>(*this, parent);
    // Three pixels lower than the edit, to bring the text level with the edit's text; the label
    // finds its own size from 0 by 0.
    label.SetBounds(8, top + 3, 0, 0);
    label.SetCaption(caption);
    auto& edit = CreateChild<Edit>(*this, parent);
    edit.SetBounds(160, top, 242, 22);
    return edit;
  }
};

TEST_CASE("a plug-in form in two languages") {
  TBVLPluginManager libraries;
  libraries.FileName = "OrderForm";
  InstallLanguageManager(libraries);
  // Declared after `libraries` and before the form, so on leaving the form goes first, then the
  // language is reset, and the manager is still alive for that.
  const ScopeExit restore([] { SetCurrentLanguage(kKeyLanguage); });
  const auto form = CreateScoped<OrderForm>();
  test::ShowAndWait(*form);

  for (const wchar_t* language : {L"DE", L"EN"}) {
    SetCurrentLanguage(language);
    TranslateForm(*form);
    form->SetStatusText(TranslateText(L"!!<b>3 Teile</b> gewählt"), true, TKivForm::kNoPanel);
    form->SetStatusText(TranslateText(L"!!Bereit"), false, 2);
    RECT tab{};
    TabCtrl_GetItemRect(form->Pages->Handle(), 1, &tab);
    // Centring an empty size in the tab's rectangle gives its middle: a tab from (10, 0) to (70,
    // 20) yields (40, 10). The second tab is thus shown with the mouse over it.
    test::MoveMouse(*form->Pages, TopLeft(Centered({}, tab)));
    Save(*form, Concat({L"plug-in-form-", language}));

    // An open menu runs its own message loop, so the picture is taken from a callback that is
    // registered before the key is pressed.
    const test::WhenShown user(test::kMenuClass, [&](HWND menu) {
      // Closes the menu even if saving fails; otherwise its loop would go on.
      const ScopeExit close(EndMenu);
      Save(test::CaptureWindow(menu), Concat({L"plug-in-menu-", language}));
    });
    // Translation removes the "!!", so index 0 is the & and index 1 the access key: "&Datei" gives
    // D. The translated caption has to begin with & as well.
    test::PressKey(TranslateText(L"!!&Datei")[1], {ShiftKey::Alt});
    // Takes the mouse off the tab, so that the next language starts with a fresh move onto it.
    test::MoveMouse(*form->Pages, {form->Pages->Width() - 5, 5});
  }
}

}  // namespace
}  // namespace bv::gallery
