/*
 * Checks a configuration store whose keys are spread over several files on disk, by what it
 * answers and by the bytes it leaves behind. Each case works on its own ConfigFile, whose Path is
 * the main file and whose Folder takes the others; Mount writes such a file and hands it a key
 * prefix. Error texts are compared through Thrown, which yields "(nothing thrown)" when the call
 * returns. The later cases cover the user file, which is derived from the main file's USER branch,
 * here called the catalogue, and is updated when the catalogue changes.
 */
#include "config/catalogue/KIVDataBaseDescription.h"
#include "config/files/KivConfigNat.h"
#include "foundation/WideRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "tests/config/StoreContract.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Windows.h"
#include "ui/translation/KivTypes.h"

namespace bv::test {
namespace {

using List = TWideStringList;

// Expected wherever no enabled file serves a key; the comparison is to the letter.
constexpr std::wstring_view kNoFile =
    L"Programmfehler: Dem Konfigurationsobjekt wurde noch keine Konfigurationsdatei zugewiesen";

// Looks at the file itself, so a value that the store still holds back in a bracket is not found.
bool Has(std::wstring_view file, std::string_view bytes) { return ReadBytes(file).find(bytes) != std::string::npos; }

// Returns the file's path.
std::wstring Mount(const ConfigFile<>& config, std::wstring_view prefix, std::wstring_view name,
                   std::string_view elements = {}) {
  // The file must be there before it is mounted. The elements are keys from the root on, so they
  // have to repeat the prefix.
  std::wstring path = config.Folder / name;
  WriteBytes(path, BvkFile(elements));
  REQUIRE(config->SetFileForKey(prefix, path, true));
  return path;
}

// Moves the personal data folder into the configuration's folder.
void UseLocalPath(const ConfigFile<>& config) {
  // The registry only names the folder; the flag written next, into the main file, goes with it. A
  // case that overwrites the main file must therefore put the flag into the new content.
  RegWideWriteCreate(HKEY_CURRENT_USER, LR"(SOFTWARE\Brenvik\Viewer\BVPersonalDir)", L"PersonalDir",
                     config.Folder.Path());
  config->WriteBool(L"INSTALL\\USELOCALPATH", true);
}

// The temporary ConfigFile lives until the end of the whole statement, so the store stays valid
// throughout the check.
TEST_CASE("the file store keeps the contract") { CheckStoreContract(*ConfigFile(), StoreKind::Files); }

TEST_CASE("the longest prefix serves a key, and among equals the first mounted") {
  const ConfigFile config;
  const std::wstring deep = Mount(config, L"USER\\Deep", L"deep.cfg");
  const std::wstring user = Mount(config, L"USER", L"user.cfg");
  Mount(config, L"USER", L"second.cfg");
  CHECK(config->GetFileForKey(L"USER\\Deep\\X") == deep);
  // Prefixes are compared as plain text and not by path parts, so USER also serves USERX. Case
  // counts, though: User falls through to the main file.
  CHECK(config->GetFileForKey(L"USERX") == user);
  CHECK(config->GetFileForKey(L"User") == config.Path);
  config->WriteString(L"USER\\Sprache", L"FR");
  // The mounted file holds the key with its full path, USER included; the leading s marks a
  // string.
  CHECK(Has(user, "<USER>\r\n<Sprache>sFR"));

  CHECK(config->DisableFileForKey(L"USER", true));
  // Disabling goes by prefix, so second.cfg, mounted under USER too, does not step in.
  CHECK(config->GetFileForKey(L"USER\\Sprache") == config.Path);
  // The empty prefix stands for the main file. With USER disabled as well, nothing is left to
  // serve a key.
  CHECK(config->DisableFileForKey(L"", true));
  CHECK(Thrown([&] { config->KeyExists(L"USER"); }) == kNoFile);
  config->DisableFileForKey(L"USER", false);
  CHECK(config->ReadString(L"USER\\Sprache", {}) == L"FR");
}

TEST_CASE("mounting and unmounting the main file") {
  const ConfigFile config;
  // A malformed name throws even though the second argument is false, and it does so before the
  // mounted files are let go.
  CHECK(Thrown([&] { config->SetMainConfigFile(L"a?.BVK", false); }) == L"Ungültiger Dateiname übergeben");
  CHECK(config->HasFiles());
  config->Clear();
  // Clear drops the files but keeps the main file's name, unlike the failed mounting further down,
  // which empties it.
  CHECK(config->GetMainConfigFile() == config.Path);
  CHECK(Thrown([&] { config->ReadString(L"A", {}); }) == kNoFile);
  CHECK_FALSE(config->IsReadOnly(true));
  CHECK_FALSE(config->SetMainConfigFile(L"", true));

  REQUIRE(config->SetMainConfigFile(config.Path, true));
  WriteBytes(config.Path, "<broken");
  for (const bool raise : {true, false}) {
    const WhenModal user([](TForm&) {});
    // With raise set, the exception leaves before the inner check can run; without it the call
    // returns false. Either way the file mounted before is gone.
    CHECK(Thrown([&] { CHECK_FALSE(config->SetMainConfigFile(config.Path, raise)); }) ==
          (raise ? L"Fehler in Datei: Main.BVK" : L"(nothing thrown)"));
    CHECK_FALSE(config->HasFiles());
    CHECK(config->GetMainConfigFile().empty());
  }
}

TEST_CASE("the file store refuses the host's connection") {
  const ConfigFile config;
  CHECK(Thrown([&] { config->SetDllUTF8Mode(true); }) ==
        L"Funktion: SetDllUTF8Mode kann in Exe nicht verwendet werden");
  // The call itself is refused, whatever its argument: even a null callback gets the message.
  CHECK(Thrown([&] { config->SetDllCallBackFunction(nullptr); }) ==
        L"Funktion: SetDllCallBackFunction kann in Exe nicht verwendet werden");
}

TEST_CASE("IsReadOnly tells the user on request") {
  const ConfigFile config;
  REQUIRE(SetFileAttributesW(config.Path.c_str(), FILE_ATTRIBUTE_READONLY));
  // No dialog handler is in place yet, so this call has to answer without asking anyone.
  CHECK(config->IsReadOnly(false));
  const WhenModal user([](TForm&) {});
  CHECK(config->IsReadOnly(true));
}

TEST_CASE("one file's trouble leaves no other in a bracket") {
  const ConfigFile config;
  const std::wstring user = Mount(config, L"USER", L"user.cfg");

  SUBCASE("when it opens") {
    // The file was sound when it was mounted and is damaged only now, so the trouble arises when
    // BeginCache opens it.
    WriteBytes(user, "<broken");
    const WhenModal reader([](TForm&) {});
    CHECK_THROWS(config->BeginCache());
    // Were the main file still in the bracket, this value would be held back and not be found on
    // disk.
    config->WriteString(L"A", L"saved");
    CHECK(Has(config.Path, "ssaved"));
  }
  SUBCASE("when it closes") {
    config->BeginCache();
    config->WriteString(L"A", L"held up");
    config->WriteString(L"USER\\A", L"saved");
    // The open stream keeps the main file from being saved. The store then sleeps between its
    // attempts, and the fake clock turns the first sleep into an exception, so that the wait ends
    // at once.
    const TFileStream held(config.Path, FileMode::Read);
    FakeClock clock;
    clock.OnSleep = [] { throw Exception(L"failed"); };
    CHECK(Thrown([&] { config->EndCache(); }) == L"failed");
    // The exception reaches the caller, yet the value collected for the other file has been
    // written.
    CHECK(Has(user, "ssaved"));
  }
}

TEST_CASE("a file mounted inside a bracket takes part in the next one") {
  const ConfigFile config;
  config->BeginCache();
  const std::wstring late = Mount(config, L"USER", L"late.cfg");
  config->EndCache();
  config->BeginCache();
  config->WriteString(L"USER\\A", L"collected");
  // The second bracket was opened after the mounting, so the value is held back. ClearFiles has to
  // write it before it lets the file go, or it would be lost.
  CHECK_FALSE(Has(late, "collected"));
  config->ClearFiles();
  CHECK(Has(late, "collected"));
}

TEST_CASE("a write of several values saves its file once, and leaves it as single writes do") {
  // Each save backs the project up as it was: after one save, the backup is the file from before the write.
  const std::string ballast = "<Ballast>s" + std::string(500, 'x') + "</Ballast>";
  // Builds the complete file, with the line ends the writer uses, so that the comparison also
  // shows Ballast unchanged and still behind K.
  const auto file = [&](std::string_view elements) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BRENVIK>\r\n" + std::string(elements) + "\r\n" + ballast +
           "\r\n</BRENVIK>";
  };
  const ConfigFile source(R"(<K A="1"><L>i5</L></K>)");
  TFont font;
  font.SetName(L"Courier New");
  font.SetSize(12);
  font.SetColor(clNavy);
  TKivMultiSprache texts;
  // A line feed of its own reads back as a line break: a later write of single values saves it so.
  texts.SetText(L"EN", L"Yes\nno");
  texts.SetText(L"DE", L"Ja");
  TKivMultiSprache broken;
  broken.SetText(L"EN", L"Yes");
  // The two backslashes enclose an empty name, which is refused. EN has been written by then and
  // stays; FR, which comes after, is never reached.
  broken.SetText(L"A\\\\B", L"-");
  broken.SetText(L"FR", L"Oui");
  TKivDataBaseField field;
  field.SetDataType(TKivFieldDataType::Boolean);

  const struct {
    std::string_view Name;
    std::function<void(TKivConfigExe&)> Write;
    // What K holds afterwards. The font and the field settings are added beside the old Rect,
    // while the texts and CopyFrom replace the content of K, so Rect is missing there.
    std::string_view Expected;
    std::wstring_view Thrown = L"(nothing thrown)";
  } cases[] = {
      {"WriteRect",
       [](TKivConfigExe& c) {
         // RECT takes left, top, right, bottom, so 2 becomes Top. Top is written first because the
         // loaded element already has it; the other sides are appended.
         c.WriteRect(L"K", {1, 2, 3, 4});
       },
       "<K>\r\n<Rect Count=\"0\">\r\n"
       "<TRect0 Top=\"2\" Left=\"1\" Right=\"3\" Bottom=\"4\"></TRect0>\r\n</Rect>\r\n</K>"},
      {"WriteFont", [&](TKivConfigExe& c) { c.WriteFont(L"K", font); },
       "<K>\r\n<Rect Count=\"1\">\r\n<TRect0 Top=\"9\"></TRect0>\r\n</Rect>\r\n<TFont>\r\n<CharSet>i1</CharSet>\r\n"
       "<Color>sclNavy</Color>\r\n<Name>sCourier New</Name>\r\n<Pitch>i0</Pitch>\r\n<Size>i12</Size>\r\n"
       "<Style>i0</Style>\r\n</TFont>\r\n</K>"},
      {"WriteMultiSprache", [&](TKivConfigExe& c) { c.WriteMultiSprache(L"K", texts); },
       "<K BVSP=\"ML\">\r\n<EN>sYes&#x0D;&#x0A;no</EN>\r\n<DE>sJa</DE>\r\n</K>"},
      {"WriteMultiSprache that fails on its way", [&](TKivConfigExe& c) { c.WriteMultiSprache(L"K", broken); },
       "<K BVSP=\"ML\">\r\n<EN>sYes</EN>\r\n</K>", L"Leere Tagnamen sind nicht zulässig"},
      {"WriteFieldTypeConfiguration", [&](TKivConfigExe& c) { c.WriteFieldTypeConfiguration(L"K", field); },
       "<K>\r\n<Rect Count=\"1\">\r\n<TRect0 Top=\"9\"></TRect0>\r\n</Rect>\r\n<TypeConfiguration>\r\n"
       "<BoolVisVariant>i0</BoolVisVariant>\r\n</TypeConfiguration>\r\n</K>"},
      {"the store's own CopyFrom",
       [&](TKivConfigExe& c) {
         const auto store = CreateScoped<TKivConfigNat>();
         // A second store is opened on the same file, so that CopyFrom runs on TKivConfigNat and
         // not on the TKivConfigExe under test.
         store->SetMainConfigFile(c.GetMainConfigFile(), true);
         store->CopyFrom(*source, L"K");
       },
       "<K A=\"1\">\r\n<L>i5</L>\r\n</K>"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Name);
    const ConfigFile config("<K><Rect Count='1'><TRect0 Top='9'/></Rect></K>" + ballast);
    const std::string before = ReadBytes(config.Path);
    CHECK(Thrown([&] { c.Write(*config); }) == c.Thrown);
    // This holds for the failing write too: what it wrote before the error is saved, and saved
    // once.
    CHECK(ReadBytes(config.Folder / L"Main.~bvk") == before);
    CHECK(ReadBytes(config.Path) == file(c.Expected));
  }

  // As single writes do, none leaves a change of a read-only file in what is read.
  const ConfigFile config("<K><Rect Count='0'><TRect0 Top='9'/></Rect></K>");
  REQUIRE(SetFileAttributesW(config.Path.c_str(), FILE_ATTRIBUTE_READONLY));
  // The write fails without an exception. Reading then gives the file's own Top of 9, and 0 for
  // the sides it lacks.
  config->WriteRect(L"K", {1, 2, 3, 4});
  RECT rect{};
  config->ReadRect(L"K", rect);
  CHECK(rect == RECT{0, 9, 0, 0});
}

TEST_CASE("CopyFrom loses nothing when its source cannot be read") {
  const ConfigFile config("<T><A>sa</A></T>");
  // The source has no file and throws when read. T must not have been emptied by then.
  CHECK(Thrown([&] { config->CopyFrom(*CreateScoped<TKivConfigExe>(), L"T"); }) == kNoFile);
  CHECK(config->ReadString(L"T\\A", {}) == L"a");
}

TEST_CASE("a root folder takes the place of the serving file's") {
  const ConfigFile config;
  // With or without a closing backslash the root means the same folder.
  for (const auto* root : {L"c:\\proj", L"c:\\proj\\"}) {
    config->SetRootDirectoryForWriteFileName(root);
    CHECK(config->MakeRelativeFileName(L"A", L"C:\\PROJ\\Bilder\\a.png") == L"Bilder\\a.png");
    // The root is matched without regard to case but only as a whole folder name: c:\project
    // begins with the letters of c:\proj and still lies outside, so the name stays absolute.
    CHECK(config->MakeRelativeFileName(L"A", L"c:\\project\\a.png") == L"c:\\project\\a.png");
    CHECK(config->MakeAbsoluteFileName(L"A", L"Bilder\\a.png") == L"c:\\proj\\Bilder\\a.png");
  }
}

TEST_CASE("the user's folder follows the installation folder") {
  const ConfigFile config;
  CHECK(config->GetUserCfgDir() == GetMyDocumentsDir() + L"\\Brenvik");
  UseLocalPath(config);
  CHECK(config->GetUserDataDir() == config.Folder.Path());
  // Pairs of an installation folder and what it adds to the user's folder. The drive and a closing
  // backslash are dropped, one leading backslash is kept or supplied, and an empty value adds
  // nothing.
  const std::wstring_view cases[][2] = {
      {L"D:\\Daten\\Kat\\", L"\\Daten\\Kat"}, {L"Kat", L"\\Kat"}, {L"", L""}, {L"\\\\srv\\share", L"\\srv\\share"}};
  for (const auto& [install_dir, below] : cases) {
    config->WriteString(L"INSTALL\\INSTDIR", install_dir);
    CHECK(config->GetUserCfgDir() == Concat({config.Folder.Path(), below}));
  }
}

TEST_CASE("a project that is missing for a moment is not created as the source of the user file") {
  const ConfigFile config("<USER><Preis><Netto>bTrue</Netto></Preis></USER>");
  UseLocalPath(config);
  const std::wstring user = config->MakeUserCfg(config.Path);
  REQUIRE(DeleteFileW(config.Path.c_str()));
  // With the catalogue gone there is nothing to copy from, and the user file must keep what it
  // has.
  config->UpdateUserCfg();
  CHECK_FALSE(config->CompareAndUpdateUserCfg(config.Path));
  CHECK(Has(user, "Netto"));

  REQUIRE(DeleteFileW(user.c_str()));
  // A user file is still made without its source, but the source must not come into being through
  // that.
  CHECK(Exists(config->MakeUserCfg(config.Path)));
  CHECK_FALSE(Exists(config.Path));
}

TEST_CASE("the user file is made once, and then kept up with the catalogue") {
  const ConfigFile config("<USER><Sprache>sDE</Sprache><Preis><Netto>bTrue</Netto></Preis></USER><VIEWER>sv</VIEWER>");
  UseLocalPath(config);
  // No user file has been made yet, so there is nothing to bring up to date.
  CHECK_FALSE(config->CompareAndUpdateUserCfg(config.Path));
  const std::wstring user = config->MakeUserCfg(config.Path);
  CHECK(user == config.Folder / L"Brenvik\\OvrUser.cfg");
  CHECK(config->IsNewUserCfg());
  // Only the USER branch goes into the user file.
  CHECK_FALSE(Has(user, "VIEWER"));
  config->SetFileForKey(L"USER", user, true);
  CHECK(ListOf(&IKivConfigNat::ReadAllSubKeys, *config, L"USER") == List{L"Sprache", L"Preis", L"Preis\\Netto"});

  // With the user file mounted under USER, these writes go there and leave the catalogue as it is.
  // They are the user's own settings, which the updates below meet.
  config->WriteString(L"USER\\Sprache", L"FR");
  config->WriteString(L"USER\\Preis\\Own", L"x");
  config->WriteBool(L"USER\\SNRFilter\\Filter1\\FilterAktiv", false);
  config->MakeUserCfg(config.Path);
  // The second call finds the file and leaves it alone.
  CHECK_FALSE(config->IsNewUserCfg());

  // The new catalogue differs in Sprache and Netto, adds Neu and brings two filters. It repeats
  // USELOCALPATH because overwriting the file removes the flag.
  WriteBytes(config.Path,
             BvkFile("<INSTALL><USELOCALPATH>bTrue</USELOCALPATH></INSTALL><DATABASE><SNRFilter Count='2'/></DATABASE>"
                     "<USER><Sprache>sEN</Sprache><Preis><Netto>bFalse</Netto></Preis><Neu><N>i1</N></Neu><SNRFilter>"
                     "<Filter0><FilterHidden>bTrue</FilterHidden><FilterValue>lsv</FilterValue></Filter0>"
                     "<Filter1><FilterAktiv>bTrue</FilterAktiv><FilterPreValues>lsp</FilterPreValues></Filter1>"
                     "</SNRFilter></USER>"));
  SUBCASE("UpdateUserCfg replaces what the catalogue prescribes") {
    CHECK(config->UpdateUserCfg() == user);
    CHECK_FALSE(config->ReadBool(L"USER\\Preis\\Netto", true));
    // Preis is replaced as a whole branch, so the user's own key below it goes as well. Neu is not
    // taken over by this kind of update.
    CHECK_FALSE(config->KeyExists(L"USER\\Preis\\Own"));
    CHECK_FALSE(config->KeyExists(L"USER\\Neu"));
  }
  SUBCASE("CompareAndUpdateUserCfg only adds") {
    CHECK(config->CompareAndUpdateUserCfg(config.Path));
    CHECK(config->ReadInteger(L"USER\\Neu\\N", 0) == 1);
    CHECK(config->ReadBool(L"USER\\Preis\\Netto", false));
    // The first call added all that was missing, so the second has nothing to do and says so.
    CHECK_FALSE(config->CompareAndUpdateUserCfg(config.Path));
  }
  // From here on both ways of updating must agree: the user's language and his switched-off filter
  // survive, and the filters' lists come from the catalogue. FilterLookupValues, which the
  // catalogue lacks, is there as an empty list.
  CHECK(config->ReadString(L"USER\\Sprache", {}) == L"FR");
  CHECK(config->ReadRawData(L"USER\\SNRFilter\\Filter0\\FilterValue").Value == L"sv");
  CHECK(config->ReadRawData(L"USER\\SNRFilter\\Filter0\\FilterLookupValues") == RawData{true, ValueType::List});
  CHECK(config->ReadRawData(L"USER\\SNRFilter\\Filter1\\FilterPreValues").Value == L"sp");
  CHECK_FALSE(config->ReadBool(L"USER\\SNRFilter\\Filter1\\FilterAktiv", true));
}

TEST_CASE("serial-number filters are copied as far as the catalogue's count goes, but not beyond its keys") {
  // The catalogue describes only Filter0, yet a count of 3 yields three filters. The largest
  // 32-bit count is cut down to the number of keys below the root, 9, or the loop would create
  // filters without end in sight.
  const struct {
    std::string Count;
    int Copied;
  } cases[] = {
      {"3", 3},
      // The catalogue below holds nine keys.
      {"2147483647", 9},
  };
  const std::function<void(TKivConfigExe&, const std::wstring&)> updates[] = {
      [](TKivConfigExe& config, const std::wstring&) { config.UpdateUserCfg(); },
      [](TKivConfigExe& config, const std::wstring& catalogue) { config.CompareAndUpdateUserCfg(catalogue); },
  };
  for (const auto& c : cases) {
    for (const auto& update : updates) {
      CAPTURE(c.Count);
      const ConfigFile config;
      UseLocalPath(config);
      // The user file is made from a catalogue without filters, so those counted below can only
      // come from the update.
      config->SetFileForKey(L"USER", config->MakeUserCfg(config.Path), true);
      WriteBytes(config.Path, BvkFile(std::string("<INSTALL><USELOCALPATH>bTrue</USELOCALPATH></INSTALL>") +
                                      "<DATABASE><SNRFilter Count='" + c.Count + "'/></DATABASE><USER><SNRFilter>" +
                                      "<Filter0><FilterHidden>bTrue</FilterHidden><FilterValue>lsv</FilterValue>" +
                                      "</Filter0></SNRFilter></USER>"));
      update(*config, config.Path);
      CHECK(config->ReadRawData(L"USER\\SNRFilter\\Filter0\\FilterValue").Value == L"sv");
      CHECK(ListOf(&IKivConfigNat::ReadSubKeys, *config, L"USER\\SNRFilter").Count() == c.Copied);
      // Filter2 is not in the catalogue. Reading false against a default of true shows that it was
      // written with a value of its own.
      CHECK_FALSE(config->ReadBool(L"USER\\SNRFilter\\Filter2\\FilterHidden", true));
    }
  }
}

}  // namespace
}  // namespace bv::test
