/*
 * Opens message boxes and task dialogs modally and saves a picture of each. A modal call does not
 * return while its dialog is open, so the picture is taken by a callback that is registered first
 * and runs in the meantime. The message boxes are independent of each other, whereas the task
 * dialog scene shows one object three times and changes it in between, so the order of its steps
 * matters.
 */
#include "tests/gallery/Gallery.h"
#include "ui/dialogs/BVDialogs.h"
#include "ui/dialogs/BVTaskDlg.h"

namespace bv::gallery {
namespace {

void SaveMessageBox(std::wstring_view name, std::wstring_view text, TMessageBoxType type, TMessageBoxButtons buttons,
                    std::wstring_view verification = {}, const TWideStringList& captions = {}) {
  // Has to exist before the dialog opens and stay alive until it closes; the lambda refers to
  // `name`, which is valid for that long.
  const test::WhenModal user([&](TForm& form) { Save(form, name); });
  TaskMessageDlg(nullptr, L"Teilekatalog", 0, text, type, buttons, mbOK, captions, verification);
}

void SaveDialog(TBVTaskDialog& dialog, std::wstring_view name) {
  const test::WhenModal user([&](TForm& form) { Save(form, name); });
  dialog.Execute();
}

// SetFlags replaces the whole set, so the present flags are joined in to keep what earlier steps
// switched on.
void AddFlags(TBVTaskDialog& dialog, TLMDTaskDialogFlags flags) { dialog.SetFlags(dialog.Flags() | flags); }

// Fills in the parts that the three pictures share. It sets the flags outright instead of adding
// to them, so it belongs before any AddFlags call.
void AddEveryElement(TBVTaskDialog& dialog) {
  dialog.SetFlags({tdfAllowDialogCancellation, tdfShowProgressBar, tdfVerificationFlagChecked});
  dialog.SetTitle(L"Katalog aktualisieren");
  dialog.SetMainIcon(tdiInformation);
  dialog.SetMainInstruction(L"Für den Katalog liegt eine neue Ausgabe vor");
  dialog.SetContent(
      L"Die neue Ausgabe enthält <b>128 geänderte Baugruppen</b> und die Preise des laufenden Jahres. "
      L"<a href=\"list\">Änderungen ansehen</a>");
  dialog.SetExpandedInformation(
      L"Ausgabe 14 vom 3. März, 212 MB. Ihre Notizen und Bestelllisten bleiben erhalten, "
      L"auch wenn ein Teil aus dem Katalog entfernt wurde.");
  dialog.SetCollapsedControlText(L"&Details anzeigen");
  dialog.SetExpandedControlText(L"&Details ausblenden");
  dialog.SetVerificationText(L"Nicht mehr &fragen");
  dialog.SetFooterIcon(tdiWarning);
  dialog.SetFooterText(L"Während der Aktualisierung ist der Katalog gesperrt. <a href=\"help\">Mehr dazu</a>");
  dialog.SetCommonButtons({tdcbCancel});
  dialog.ProgressBar.SetPosition(40);
  for (const auto* caption : {L"Nur &geänderte Daten laden", L"&Alles neu laden"}) {
    dialog.RadioButtons.Add().Caption = caption;
  }
}

TEST_CASE("message boxes") {
  SaveMessageBox(L"message-warning", L"Die Datei ist schreibgeschützt!\r\nEs sind keine Änderungen möglich.", mtWarning,
                 {mbOK, mbCancel});
  // The text holds &, < and >, which mean something in captions and markup, so the picture shows
  // how a plain message displays them.
  SaveMessageBox(L"message-error", L"Die Datei \"C:\\Katalog\\Teile & Preise\\<neu>.BVK\" kann nicht geöffnet werden.",
                 mtError, {mbAbort, mbRetry, mbIgnore});
  SaveMessageBox(L"message-information", L"Die Bestellung wurde gesendet.", mtInformation, {mbOK},
                 L"Diese Meldung nicht mehr anzeigen");
  SaveMessageBox(L"message-confirmation", L"Soll die Position gelöscht werden?", mtConfirmation,
                 {mbYes, mbNo, mbCancel, mbAll, mbNoToAll, mbYesToAll});
  // Two buttons and two captions: the texts stand in for the usual Yes and No.
  SaveMessageBox(L"message-custom", L"Der Warenkorb ist nicht leer.", mtCustom, {mbYes, mbNo},
                 L"Antwort für alle Warenkörbe merken", {L"Warenkorb speichern und schließen", L"Verwerfen"});
  std::wstring endless;
  // Twelve times 44 characters make one line of 528 characters without a break, so the box has to
  // wrap it.
  for (int i = 0; i < 12; ++i) endless += L"Diese Zeile ist breiter als der Bildschirm. ";
  SaveMessageBox(L"message-long", endless, mtError, {mbOK});
}

TEST_CASE("task dialogs") {
  TBVTaskDialog dialog;
  AddEveryElement(dialog);
  // Both references are used after further buttons may have been added: `now` is first written to
  // when `later` already exists. The collection must therefore keep its items in place when it
  // grows.
  TBVTaskDlgButton& now = dialog.Buttons.Add();
  TBVTaskDlgButton& later = dialog.Buttons.Add();
  now.Caption = L"&Jetzt";
  now.SetIsDefault(true);
  later.Caption = L"&Später";
  SaveDialog(dialog, L"task-dialog-collapsed");
  // The flags add up over the scene: three from AddEveryElement, four with this one, six in the
  // last picture.
  AddFlags(dialog, {tdfExpandedByDefault});
  dialog.ProgressBar.SetState(tdpsError);
  SaveDialog(dialog, L"task-dialog-expanded");

  // The dialog is still expanded by default from the step before, so the expanded text is visible
  // in the footer area that tdfExpandFooterArea moves it to.
  AddFlags(dialog, {tdfUseCommandLinks, tdfExpandFooterArea});
  dialog.ProgressBar.SetState(tdpsNormal);
  dialog.SetMainIcon(tdiShield);
  dialog.SetFooterIcon(tdiShield);
  // With command links, the text before the line feed is the link's heading and the rest is the
  // smaller note below it.
  now.Caption =
      L"&Jetzt aktualisieren\nDer Katalog wird geschlossen und öffnet sich von selbst wieder, sobald die "
      L"neue Ausgabe eingerichtet ist.";
  later.Caption = L"Für alle &Benutzer aktualisieren\nDazu sind die Rechte eines Administrators nötig.";
  later.SetIsElevationButton(true);
  TBVTaskDlgButton& never = dialog.Buttons.Add();
  never.Caption = L"Diese Ausgabe überspringen";
  never.SetEnabled(false);
  SaveDialog(dialog, L"task-dialog-command-links");
}

}  // namespace
}  // namespace bv::gallery
