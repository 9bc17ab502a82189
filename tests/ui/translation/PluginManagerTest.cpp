/*
 * Tests the manager that finds language libraries beside the program, loads them and answers with
 * their texts. The first tests cover which files a scan keeps, the next ones how a text is looked
 * up and replaced when missing, the rest bad arguments, bad libraries, the search path and leaks.
 * Test files are made before the manager, because installing it runs the scan, and they are
 * deleted when their objects go out of scope.
 */
#include "Libraries.h"
#include "tests/support/Leaks.h"
#include "tests/support/Windows.h"

namespace bv::test {

TEST_CASE("the scan keeps the libraries of the German one's build") {
  // The content is a good library of the right build, so it is the hidden attribute alone that
  // keeps this file out.
  const ProgramFile hidden(L"Samplelang_hidden.DLL", BuiltLibrary(L"Samplelang_en.DLL"));
  SetFileAttributesW(hidden.Path.c_str(), FILE_ATTRIBUTE_HIDDEN);
  // Listed before the German library, whose version counts nevertheless.
  const ProgramFile first(L"Samplelang_aa.DLL", BuiltLibrary(L"Samplelang_it.DLL"));
  const InstalledLibraries manager;

  CHECK(manager.GetLanguageCodesText() == "DE,EN,FR");
  CHECK(manager.GetLanguageCodesW() == TWideStringList{L"DE", L"EN", L"FR"});
  CHECK(manager.GetLanguageDescriptions() == TWideStringList{L"DE|Deutsch|7|samplelang_de.dll",
                                                             L"EN|English|9|samplelang_en.dll",
                                                             L"FR|Français|12|samplelang_fr.dll"});
  CHECK(manager.GetPlugin(1).Path() == "Samplelang_en.DLL");
  CHECK(manager.GetPlugin(1).GetFileVersion() == L"2.5.0.1");
  CHECK(manager.HasLanguage("fr"));
  // The highest id is kSpecial, 5. A language whose library was dropped answers 0.
  CHECK(manager.GetMaxEntryOf("en") == 5);
  CHECK(manager.GetMaxEntryOf("IT") == 0);
  // Windows does not list a library mapped as a data file among the process's modules, so the
  // handle is null although the texts can be read.
  CHECK_MESSAGE(GetModuleHandleW(L"Samplelang_en.DLL") == nullptr, "kept as data only");
}

TEST_CASE("without a German library the first one decides the build, and no text has an id") {
  // The Italian library comes first by name and has another version than the English one, so
  // English is dropped. Ids are found by the German wording, which no library supplies here, hence
  // -1.
  const ProgramFile italian(L"Foreignlang_a.DLL", BuiltLibrary(L"Samplelang_it.DLL"));
  const ProgramFile english(L"Foreignlang_b.DLL", BuiltLibrary(L"Samplelang_en.DLL"));
  InstalledLibraries manager("Foreign");
  CHECK(manager.GetLanguageCodesText() == "IT");
  CHECK(manager.GetTextId(L"IT", L"Öffnen") == -1);
}

TEST_CASE("the events surround the scan and can keep a library out") {
  TBVLPluginManager manager;
  manager.FileName = "Sample";
  std::string log;
  manager.OnBeforeLoading = [&](TComponent&) { log += "["; };
  manager.OnAfterLoading = [&](TComponent&) { log += "]"; };
  manager.OnBeforeLoad = [](TComponent&, std::string_view name, bool& allow) {
    if (name == "Samplelang_en.DLL") allow = false;
  };
  manager.OnAfterLoad = [&](TComponent&, std::string_view name) { log.append(name).append(" "); };
  manager.LoadLanguagePlugins();
  // The Italian library is loaded and reported, yet missing from the codes below: the build is
  // compared after loading. The refused English one gets no event after loading.
  CHECK(log == "[Samplelang_de.DLL Samplelang_fr.DLL Samplelang_it.DLL ]");
  CHECK(manager.GetLanguageCodesText() == "DE,FR");
}

TEST_CASE("a missing text comes from the English library, else as a mark") {
  InstalledLibraries manager;
  CHECK(manager.GetTextId(L"FR", L"Schließen") == kClose);
  CHECK(manager.GetTextId(L"DE", L"schließen") == -1);
  CHECK(manager.GetLanguageText("fr", kClose) == L"Fermer");
  CHECK(manager.GetLanguageText("FR", kHelp) == L"Help");
  CHECK(manager.GetLanguageText("XX", kHelp) == L"Help");
  // One question mark means that the language has a library but the text is neither there nor in
  // English. Two mean that the language has no library.
  CHECK(manager.GetLanguageText("FR", kGermanOnly) == L"FR?");
  CHECK(manager.GetLanguageText("XX", kGermanOnly) == L"XX??");
  // The code is the library's whatever its case, so English helps in any case too.
  CHECK(manager.GetLanguageText("fr", kHelp) == L"Help");
  CHECK(manager.GetLanguageText("fr", kGermanOnly) == L"FR?");
  CHECK(manager.GetLanguageText("xx", kGermanOnly) == L"xx??");
  // Cut to 16 bits, 0x100001 would become 1 and wrongly find the text of kOpen.
  CHECK(manager.GetLanguageText("FR", 0x100000 + kOpen) == L"FR?");
  // The raw lookup does not turn to English: it gives the mark for a known language and a null
  // result for an unknown one.
  CHECK(manager.GetLanguageTextRaw("FR", kHelp) == L"FR?");
  CHECK_FALSE(manager.GetLanguageTextRaw("XX", kHelp));

  // Index 1 is the English library, after the German one at 0. Without it nothing can stand in for
  // a missing text.
  manager.DeletePlugin(1);
  CHECK(manager.GetLanguageText("XX", kHelp) == L"XX??");
}

TEST_CASE("with 4000 texts the keys lie from 8001 on") {
  InstalledLibraries manager("Numbered");
  CHECK(manager.GetTextId(L"DE", L"Der Text mit der Nummer 1") == 1);
  CHECK(manager.GetTextId(L"DE", L"Der Text mit der Nummer 4000") == 4000);
  // The offset is what lies between an id and its key: 8000 + 1 = 8001 for the first text.
  CHECK(manager.Offset == 8000);
}

TEST_CASE("the manager refuses a bad extension or index") {
  TBVLPluginManager manager;
  // Lengths 0 and 4 lie just outside the allowed range, and a refused value leaves the old
  // extension in place.
  for (const char* extension : {"", "DLLS"}) {
    CHECK(Thrown([&] { manager.SetExtension(extension); }) == L"Extension must be between 1 and 3 characters");
  }
  CHECK(manager.GetExtension() == "DLL");
  for (const int index : {-1, 0}) CHECK(Thrown([&] { manager.GetPlugin(index); }) == L"Invalid index");
}

TEST_CASE("a library tells about itself, with its 8-bit name when it has none in UTF-8") {
  TBVLPlugin plugin;
  plugin.LoadFromFile(BesideProgram(L"NO_UTF8_NAME.dll"));
  CHECK(plugin.FileName() == "NO_UTF8_NAME.dll");
  CHECK(plugin.Author == "An author");
  CHECK(plugin.Description == "A description");
  // The library answers "es"; the code is kept in upper case.
  CHECK(plugin.SPK == "ES");
  CHECK(plugin.FullName == L"Español");
  CHECK(plugin.SpkId == 10);
  CHECK(plugin.MaxEntry == 3);
}

TEST_CASE("a library with a missing export or a null or wild answer is incomplete") {
  TBVLPluginManager manager;
  for (const std::wstring name : {L"NO_MAX_ENTRY.dll", L"NULL_CODE.dll", L"WILD_CODE.dll"}) {
    CHECK(Thrown<ELoadPluginError>([&] { manager.LoadLanguagePlugin(name); }) ==
          L"Error loading Plugin-Data \"" + name + L"\"");
  }
  CHECK(manager.PluginCount() == 0);
}

TEST_CASE("a library is not looked for along the search path") {
  const TempFolder folder;
  WriteBytes(folder / L"Plantedlang_en.DLL", BuiltLibrary(L"Samplelang_en.DLL"));
  REQUIRE(SetDllDirectoryW(folder.Path().c_str()));
  const ScopeExit restore([] { SetDllDirectoryW(nullptr); });
  // This proves that an ordinary load does find the file through the DLL directory. The temporary
  // handle frees the module at once, so the load below cannot meet one that is still in memory.
  REQUIRE(UniqueModule(LoadLibraryW(L"Plantedlang_en.DLL")));

  const std::wstring message = Thrown<ELoadPluginError>([] { TBVLPlugin().LoadFromFile(L"Plantedlang_en.DLL"); });
  CHECK(message.starts_with(L"Error loading Plug-In \"Plantedlang_en.DLL\", \r\n"));
  // 0x7E is the Windows error for a module that was not found.
  CHECK(message.ends_with(L"ErrorCode = 0x0000007E"));
}

TEST_CASE("a bad library gets one message box and the scan goes on") {
  const ProgramFile german(L"Brokenlang_de.DLL", BuiltLibrary(L"Samplelang_de.DLL"));
  const ProgramFile english(L"Brokenlang_en.DLL", BuiltLibrary(L"Samplelang_en.DLL"));
  // Declared outside the subcase so that the lock lasts through the scan, and after the files so
  // that it is released before they are deleted.
  UniqueHandle lock;
  SUBCASE("cut off") { WriteBytes(german.Path, BuiltLibrary(L"Samplelang_de.DLL").substr(0, 300)); }
  SUBCASE("incomplete") { WriteBytes(german.Path, BuiltLibrary(L"NULL_CODE.dll")); }
  SUBCASE("locked") {
    lock.Reset(CreateFileW(german.Path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  }

  // The scan stops in a modal box until Enter closes it. The English library then decides the
  // build, as there is no German one.
  const WhenModal close_box([](TForm&) { PressKey(VK_RETURN); });
  CHECK(InstalledLibraries("Broken").GetLanguageCodesText() == "EN");
}

TEST_CASE("loading and freeing the libraries leaks nothing") {
  CheckNoLeaks([] { InstalledLibraries().GetTextId(L"DE", L"Hilfe"); }, 20);
}

}  // namespace bv::test
