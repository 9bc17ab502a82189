/*
 * Keeps the functions that user rights refer to in one vector, which exists from
 * StartUserAdministration to EndUserAdministration. Every registration, including that of the
 * standard menus at the start, goes through RegisterKivFunction. It first translates the name with
 * the table of moved menus, so a function known under an old and a new path has a single entry.
 * The list must have been created before it is read or extended.
 */
#include "plugin/KivUserAdministration.h"

#include <algorithm>

#include "platform/core/Module.h"

namespace bv {
namespace {

constexpr std::string_view kAuthoringModule = "Korrin";

// A row of the menus that are registered at the start. A backslash in the name separates the menu
// levels.
struct StandardFunction {
  std::wstring_view Name;
  std::wstring_view Caption;
  // Empty for none.
  std::string_view Application;
};

// None of these names is an old path in kMovedMenus, so they are registered exactly as written
// here.
constexpr StandardFunction kStandardFunctions[] = {
    {L"Datei", L"!!Datei", kAuthoringModule},
    {L"Datei\\Neues Projekt", L"!!Neues Projekt", kAuthoringModule},
    {L"Configuration", L"!!Konfiguration"},
    {L"Edit", L"!!Ansichten"},
    {L"Import", L"!!Import", kAuthoringModule},
    {L"EditMenu", L"!!Bearbeiten"},
    {L"Publish", L"!!Publizieren"},
    {L"Preview", L"!!Vorschau"},
    {L"Tools", L"!!Werkzeuge"},
    {L"nin", L"Nin"},
};

// A pair applies to one whole path and not to the entries beneath it: the row for Export does not
// move Export\Other, so each moved entry needs a row of its own. No new path in the table is also
// an old one, so a path that has been mapped once comes out unchanged when it is mapped again. New
// rows should keep it that way, since only one lookup is made.
struct MovedMenu {
  std::wstring_view OldPath;
  std::wstring_view NewPath;
};

// Of two rows with the same old path the first holds.
constexpr MovedMenu kMovedMenus[] = {
    {L"Extras", L"Configuration"},
    {L"Extras\\Einstellungen", L"Configuration\\Settings"},
    {L"Drucken\\Einstellungen", L"Configuration\\PrintCatalog"},
    {L"Drucken\\ViewerStueckliste", L"Configuration\\PrintModule"},
    {L"Drucken\\ViewerBestellung", L"Configuration\\PrintOrder"},
    {L"Drucken\\Einstellungen", L"Configuration\\PrintCatalog"},
    {L"Extras\\Aktualisierung", L"Publish\\Update"},
    {L"Extras\\Benutzerverwaltung", L"Configuration\\UserManagement"},
    {L"Import\\Komplett", L"Import\\Complete"},
    {L"Import\\Stücklisten", L"Import\\PartsList"},
    {L"Import\\Bilder/Icons", L"Import\\DataTypes\\Pictures"},
    {L"Import\\Katalogstruktur", L"Import\\CatalogStruct"},
    {L"Import\\Dokumentation", L"Import\\Documentation"},
    {L"Import\\DokuLinks", L"Import\\DocuLinks"},
    {L"Import\\VolltextIndex", L"Import\\FulltextIndex"},
    {L"Import\\VolltextHistory", L"Import\\History"},
    {L"Import\\PreisInfo", L"Import\\Price"},
    {L"Import\\Zeichnungen", L"Import\\Drawings"},
    {L"Import\\Bilderpool", L"Import\\PicturePool"},
    {L"Tools\\EditIcons", L"EditMenu\\DataTypes\\Pictures"},
    {L"Tools\\EditEnums", L"EditMenu\\DataTypes\\Enums"},
    {L"Tools\\Baugruppe", L"EditMenu\\Modules"},
    {L"Tools\\KapitelDelHierarchisch", L"EditMenu\\DeleteChapters"},
    {L"Tools\\EditDokuLink", L"EditMenu\\DocuLinks"},
    {L"Export", L"Publish"},
    {L"Export\\CD", L"Publish\\CD"},
    {L"Export\\CDSatz", L"Publish\\CDSet"},
    {L"Export\\IntranetViewer", L"Publish\\Intranet"},
    {L"Export\\Copy", L"Publish\\CopyCatalog"},
    {L"Export\\HTML", L"Publish\\HTML"},
    {L"Drucken\\Drucken", L"Publish\\PrintCatalog"},
    {L"Test", L"Preview"},
    {L"Test\\Viewer", L"Preview\\CDViewer"},
    {L"Test\\TabletViewer", L"Preview\\TabletViewer"},
    {L"Extras\\AnzeigePreise", L"Preview\\Prices"},
    {L"Edit\\Struktur", L"Edit\\Structur"},
    {L"Edit\\Zeichnung", L"Edit\\Drawings"},
    {L"Edit\\Baugruppe", L"Edit\\Modul"},
    {L"Edit\\Dokumente", L"Edit\\Documents"},
    {L"Edit\\Kapitel", L"Edit\\Chapter"},
    {L"Edit\\Dokulink", L"Edit\\Doculink"},
    {L"Export\\AnyTable", L"Tools\\ExportTable"},
    {L"Tools\\FehlendeZeichnungen", L"Tools\\MissingDrawings"},
    {L"Tools\\Konsistenz", L"Tools\\CheckConsistency"},
    {L"Tools\\Baugruppe", L"Tools\\Modul"},
    {L"Tools\\BGDelHierarchisch", L"Tools\\ModDelHierarchically"},
    {L"Tools\\KapitelDelHierarchisch", L"Tools\\ChapterDelHierarchicall"},
    {L"Tools\\EditDokuLink", L"Tools\\EditDocuLink"},
};

// Holds no vector until StartUserAdministration creates it, and the functions below use it without
// a test.
constinit Global<std::vector<TKivFunction>> functions;

}  // namespace

void StartUserAdministration() {
  functions.Create();
  for (const auto& [name, caption, application] : kStandardFunctions) {
    // Without the test an empty application would become a list with one empty entry instead of an
    // empty list.
    RegisterKivFunction(name, caption, application.empty() ? TStringList() : TStringList{application}, 0, 0, 0, true,
                        0);
  }
}

void EndUserAdministration() { functions.Destroy(); }

// The reference is good until EndUserAdministration, but a new registration can move the entries,
// so references and iterators to single entries must not be kept across one.
const std::vector<TKivFunction>& KivFunctions() { return *functions; }

void RegisterKivFunction(std::wstring_view name, std::wstring_view caption, const TStringList& applications, int value1,
                         int value2, int value3, bool flag, int /*reserved*/) {
  std::wstring path = MapOldMenuPath(name);
  // Compares the mapped path, not the name passed in. Registering Test after the start finds the
  // standard entry Preview and gives it the new caption; its applications, values and flag stay as
  // they were.
  if (const auto known = std::ranges::find(*functions, path, &TKivFunction::Name); known != functions->end()) {
    known->Caption = caption;
  } else {
    // The values follow the field order of TKivFunction, in which the flag comes before the
    // applications. Name and caption become strings of the entry's own, so the caller's text need
    // not outlive the call.
    functions->push_back({std::move(path), std::wstring(caption), flag, applications, value1, value2, value3});
  }
}

std::wstring MapOldMenuPath(std::wstring_view path) {
  // The search stops at the first match: Tools\Baugruppe gives EditMenu\Modules.
  const auto* moved = std::ranges::find(kMovedMenus, path, &MovedMenu::OldPath);
  // Returns a string of its own in both cases, never a view of the argument.
  return std::wstring(moved == std::end(kMovedMenus) ? path : moved->NewPath);
}

}  // namespace bv
