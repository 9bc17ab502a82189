/*
 * Shows the two dialogs of the configuration files with sample texts and saves them. Both are
 * opened by their own show method, which returns while the dialog stays open, so Save finds the
 * form ready to capture.
 */
#include "config/files/BVTimeoutDlg.h"
#include "config/files/KIVXMLError.h"
#include "tests/gallery/Gallery.h"

namespace bv::gallery {
namespace {

TEST_CASE("config wait dialog") {
  const auto dialog = CreateScoped<TBVTimeoutDLG>();
  dialog->ShowWait(L"Die Datei ist von einem anderen Benutzer gesperrt", 0);
  // Set after ShowWait, so the picture has this longer text with its line break.
  dialog->SetMessage(
      L"Die Datei \\\\Server\\Kataloge\\Landtec ...... rsatzteile\\Traktoren.BVK kann nicht zum schreiben geöffnet "
      L"weden!\r\n"
      L"Es wird gewartet, bis die Sperre wieder aufgehoben wird.");
  Save(*dialog, L"config-wait-dialog");
}

TEST_CASE("config XML error") {
  const auto form = CreateScoped<TFXmlError>();
  form->ShowMessages(
      {L"not well-formed (invalid token) (line 212, column 17) in C:\\Kataloge\\Ersatzteile\\Traktoren.BVK"});
  Save(*form, L"config-xml-error");
}

}  // namespace
}  // namespace bv::gallery
