#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/FolderNameEdit.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/SystemWindows.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

std::wstring CurrentFolder() {
  wchar_t folder[MAX_PATH];
  return {folder, GetCurrentDirectoryW(MAX_PATH, folder)};
}

void Press(HWND dialog, int button) { PostMessageW(dialog, WM_COMMAND, button, 0); }

}  // namespace

TEST_CASE("a filter is split into file types") {
  const auto flat = [](std::wstring_view filter) {
    std::wstring text;
    for (const TFileType& type : FileTypesOfFilter(filter)) text += type.DisplayName + L"=" + type.FileMask + L",";
    return text;
  };
  CHECK(flat(L"") == L"");
  CHECK(flat(L"Bilder|*.png;*.jpg|Alle|*.*|") == L"Bilder=*.png;*.jpg,Alle=*.*,");
  CHECK(flat(L"*.txt") == L"*.txt=*.txt,");
}

TEST_CASE_TEMPLATE("a file dialog gives the choice and leaves the current folder", Dialog, TOpenDialog, TSaveDialog,
                   TVistaOpenDialog, TVistaSaveDialog) {
  constexpr bool kOpens = std::is_same_v<Dialog, TOpenDialog> || std::is_same_v<Dialog, TVistaOpenDialog>;
  const TempFolder folder;
  if (kOpens) WriteBytes(folder / L"Größe.txt", "");
  const std::wstring current = CurrentFolder();
  Dialog dialog;
  dialog.Title = {'T', 'i', 't', 'e', 'l'};
  dialog.Filter = L"Alle|*.*|Texte|*.txt";
  dialog.FilterIndex = 2;
  dialog.InitialDir = folder.Path();
  dialog.DefaultExt = L"txt";
  const std::wstring typed = dialog.FileName = kOpens ? L"Größe.txt" : L"Größe";
  {
    const WhenShown user(kDialogClass, [](HWND window) {
      CHECK(WindowText(window) == L"Titel");
      Press(window, IDCANCEL);
    });
    CHECK(!dialog.Execute());
    CHECK(dialog.FileName == typed);
  }
  const WhenShown user(kDialogClass, [](HWND window) { Press(window, IDOK); });
  CHECK(dialog.Execute());
  CHECK(dialog.FileName == folder / L"Größe.txt");
  CHECK(dialog.FilterIndex == 2);
  CHECK(CurrentFolder() == current);
}

TEST_CASE_TEMPLATE("a file dialog leaks nothing", Dialog, TOpenDialog, TSaveDialog, TVistaOpenDialog,
                   TVistaSaveDialog) {
  // Each round builds one of the shell's dialogs, which is slow.
  constexpr int kRounds = 3;
  const TempFolder folder;
  const auto show_and_cancel = [&] {
    Dialog dialog;
    dialog.InitialDir = folder.Path();
    const WhenShown user(kDialogClass, [](HWND window) { Press(window, IDCANCEL); });
    dialog.Execute();
  };
  CheckNoLeaks(show_and_cancel, kRounds);
}

TEST_CASE("a folder edit browses from its text, by button and by key") {
  const TempFolder folder;
  const auto form = CreateScoped<TForm>();
  auto& edit = CreateChild<TFolderNameEdit>(*form, *form);
  edit.SetText(LowerCase(folder.Path()));
  ShowAndWait(*form);
  const auto can_resize = [](HWND dialog) { return (GetWindowLongW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0; };
  {
    const WhenShown user(kDialogClass, [&](HWND dialog) {
      CHECK(!can_resize(dialog));
      CHECK(!IsWindowEnabled(form->Handle()));
      Press(dialog, IDCANCEL);
    });
    ClickAt(edit, {edit.ClientWidth() - 5, 5});
    CHECK(edit.Text() == LowerCase(folder.Path()));
  }
  ShowAndWait(*form);
  CHECK(edit.Focused());

  edit.Options = {BrowseOption::NewDialogStyle};
  const WhenShown user(kDialogClass, [&](HWND dialog) {
    CHECK(can_resize(dialog));
    Press(dialog, IDOK);
  });
  PressKey(VK_F4);
  CHECK(edit.Text() == folder.Path());
}

}  // namespace bv::test
