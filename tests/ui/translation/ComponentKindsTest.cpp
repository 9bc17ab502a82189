#include "Libraries.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/FolderNameEdit.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StringGrid.h"
#include "ui/forms/_4forms.h"

namespace bv::test {
namespace {

struct OtherVistaDialog : TVistaFileDialog {
  OtherVistaDialog() : TVistaFileDialog(FilePurpose::Open) {}
};

// Notes what the property hook is asked for.
struct Requests : TComponent {
  std::wstring Text;
};

// Each as "key=text ".
std::wstring RequestsFor(TComponent& component) {
  const auto requests = CreateScoped<Requests>(&component);
  const ScopedValue hook(TranslatePropertyProc, [](TComponent& asking, std::wstring_view text, std::wstring_view key) {
    asking.FirstOwned<Requests>()->Text += Concat({key, L"=", text, L" "});
    return Concat({text, L"Я"});
  });
  TranslateComponent(component);
  return requests->Text;
}

}  // namespace

TEST_CASE("a string grid is translated by the cells of its fixed rows, then by its hint") {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetFixedRows(2);
  grid.SetCell(1, 0, "\xE4");
  grid.SetCell(0, 2, "data");
  CHECK(RequestsFor(grid) == L"Cells0;0= Cells1;0=ä Cells2;0= Cells0;1= Cells1;1= Cells2;1= Hint= ");
  CHECK(grid.Cell(1, 0) == "\xE4?");
  CHECK(grid.Cell(0, 2) == "data");
  CHECK(grid.Hint == L"?");
}

TEST_CASE("open and save dialogs are translated by filter and title, other Vista dialogs by their file types") {
  TSaveDialog classic;
  classic.Filter = L"Alle|*.*";
  CHECK(RequestsFor(classic) == L"Filter=Alle|*.* Title= ");
  CHECK(classic.Title == "?");

  TVistaOpenDialog open;
  TVistaSaveDialog save;
  OtherVistaDialog other;
  open.FileTypes = save.FileTypes = other.FileTypes = {{L"Texte", L"*.txt"}, {L"", L"*.*"}};
  CHECK(RequestsFor(open) == L"Title= ");
  CHECK(RequestsFor(save) == L"Title= ");
  CHECK(save.Title == L"Я");
  CHECK(RequestsFor(other) == L"FileType0=Texte FileType1= ");
  CHECK(other.FileTypes[0].DisplayName == L"TexteЯ");
}

TEST_CASE("menus, pages, headings and folder edits follow a change of language") {
  const InstalledLibraries libraries;
  const auto form = CreateScoped<TForm>();
  TMenuItem& item = Create<TMainMenu>(*form).Items().Add(*form, L"!!Öffnen");
  auto& pages = CreateChild<TPageControl>(*form, *form);
  auto& grid = CreateChild<TStringGrid>(*form, *form);
  auto& edit = CreateChild<TFolderNameEdit>(*form, *form);
  item.Hint = edit.DialogTitle = L"!!Schließen";
  edit.SetButtonHint(L"!!Öffnen");
  edit.SetText(L"!!Öffnen");
  grid.SetCell(2, 0, "!!\xD6\x66\x66nen");
  pages.HotTrackFont().SetName(L"Courier New");

  for (const wchar_t* language : {L"EN", L"FR"}) {
    SetCurrentLanguage(language);
    TranslateForm(*form);
  }
  CHECK(TWideStringList{item.Caption(), item.Hint, edit.ButtonHint(), edit.DialogTitle, edit.Text()} ==
        TWideStringList{L"Ouvrir", L"Fermer", L"Ouvrir", L"Fermer", L"!!Öffnen"});
  CHECK(grid.Cell(2, 0) == "Ouvrir");
  CHECK(pages.HotTrackFont().Name() == GetUIFontName());
}

}  // namespace bv::test
