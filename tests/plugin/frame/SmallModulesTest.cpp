/*
 * Checks four small parts of the plug-in: the search for a Java runtime, the table of registered
 * functions, the visibility of related information and the size of its embedded view. The first
 * two work without a host; the others need a started frame and take their settings from
 * PluginConfig(). The function table and the list of entries are shared by the whole process, so
 * the cases that change them restore them through ScopeExit.
 */
#include "plugin/BVJavaHelper.h"
#include "plugin/KivUserAdministration.h"
#include "plugin/RelatedInfo.h"
#include "tests/plugin/frame/Fixtures.h"

namespace bv::test {

TEST_CASE("the newest complete Java runtime is found in or beside the folder") {
  const TempFolder root;
  const std::wstring program = root / L"Program\\";
  // A runtime counts as complete when java.exe and client\jvm.dll are both in the bin folder.
  const auto install = [&](const std::wstring& bin) {
    WriteBytes(root / (bin + L"\\java.exe"), {});
    WriteBytes(root / (bin + L"\\client\\jvm.dll"), {});
  };
  // With java.exe alone the runtime is incomplete, and the result stays empty.
  WriteBytes(root / L"BVJava\\Java6u14\\bin\\java.exe", {});
  CHECK(LocateJavaRuntime(program).JavaRoot.empty());

  // This one lies beside the program folder, in its parent.
  install(L"BVJava\\Java\\bin");
  CHECK(LocateJavaRuntime(program).JavaRoot == root / L"BVJava");
  CHECK(LocateJavaRuntime(program).JavaExe == root / L"BVJava\\Java\\bin\\java.exe");

  // Both places now hold a complete runtime, and the result moves to the one inside the program
  // folder.
  install(L"Program\\BVJava\\Java6u14\\bin");
  CHECK(LocateJavaRuntime(program).JavaRoot == root / L"Program\\BVJava");
  CHECK(LocateJavaRuntime(program).JvmDll == root / L"Program\\BVJava\\Java6u14\\bin\\client\\jvm.dll");
}

TEST_CASE("functions are registered under their present paths") {
  const ScopeExit restart(StartUserAdministration);
  CHECK(MapOldMenuPath(L"Tools\\Baugruppe") == L"EditMenu\\Modules");
  // Old paths are matched by case; one that does not match comes back unchanged.
  CHECK(MapOldMenuPath(L"tools\\baugruppe") == L"tools\\baugruppe");
  // The starting point for the counts: the first registration below must leave ten entries, the
  // second make eleven.
  REQUIRE(KivFunctions().size() == 10);

  // The old path leads to an existing entry. Only its caption is taken over; the flag, the
  // applications and the values passed here are dropped.
  RegisterKivFunction(L"Extras", L"!!Extras", {"App"}, 1, 2, 3, false, 0);
  const TKivFunction known = KivFunctions()[2];
  CHECK(known.Name == L"Configuration");
  CHECK(known.Caption == L"!!Extras");
  CHECK((known.Flag && known.Applications.Empty() && known.Value1 == 0));

  // A path not yet in the table is appended under its present name, with the applications in the
  // order given.
  RegisterKivFunction(L"Import\\Stücklisten", L"!!Stücklisten", {"B", "A"}, 1, 2, 3, false, 0);
  REQUIRE(KivFunctions().size() == 11);
  CHECK(KivFunctions().back().Name == L"Import\\PartsList");
  CHECK(KivFunctions().back().Applications == TStringList{"B", "A"});
}

TEST_CASE_FIXTURE(StartedFrame, "the edition and the configuration decide whether related information shows") {
  const auto visible = [](std::wstring key, int flags, int requested) {
    return RelatedInfoVisible(PluginConfig(), {.ConfigKey = std::move(key), .Flags = RelatedInfoFlags::FromBits(flags)},
                              RelatedInfoFlags::FromBits(requested));
  };
  PluginConfig().WriteBool(L"Own", true);
  PluginConfig().WriteBoolAttribute(L"Own", L"FlyerVisible", true);
  PluginConfig().WriteBoolAttribute(L"X\\DATABASE\\RelatedInfo", L"Visible", true);
  PluginConfig().WriteBoolAttribute(L"X\\Plugin\\RelatedInfo\\A", L"Visible", true);
  PluginConfig().WriteBoolAttribute(L"Plugin\\RelatedInfo\\A", L"Visible", true);
  CHECK(visible(L"Own", 0, 0));
  // The same entry flag, 128, hides the entry in the viewer but does not hide it in the authoring
  // edition below, where it is set together with 1.
  CHECK_FALSE(visible(L"Own", 128, 0));
  CHECK(visible(L"Own", 0, 32 | 64));
  CHECK_FALSE(visible(L"Own", 2, 16 | 32));
  CHECK(visible(L"Missing", 2, 0));
  CHECK(visible(L"X\\DATABASE\\RelatedInfo", 0, 0));
  CHECK(visible(L"Plugin\\RelatedInfo\\A", 0, 0));
  // The attribute is set here too, but a Plugin path counts only from the start of the key,
  // whereas DATABASE\RelatedInfo is also accepted behind a prefix.
  CHECK_FALSE(visible(L"X\\Plugin\\RelatedInfo\\A", 0, 0));

  REQUIRE(Host->OpenProject(Host.File, host::Edition::Authoring).empty());
  CHECK_FALSE(visible(L"Own", 0, 0));
  CHECK(visible(L"Own", 1 | 128, 0));
}

TEST_CASE_FIXTURE(StartedFrame, "the embedded parts list takes its share of the tree-image window") {
  const ScopeExit empty_again(EndRelatedInfo);
  // The two entries differ only in flag 8, and only the one that has it is given a size.
  for (const int flags : {0, 8}) {
    RelatedInfoEntries().push_back(std::make_unique<TRelatedInfoEntry>(L"DATABASE\\RelatedInfo\\Stueckliste", L"List",
                                                                       RelatedInfoFlags::FromBits(flags), 30, 50));
  }
  TRelatedInfoEntry& entry = GetRelatedInfoEntry(1);
  PluginConfig().WriteBoolAttribute(L"List", L"EmbedVisible", true);
  MoveWindow(Host.MainWindow(), 0, 0, 799, 250, FALSE);
  // Registering the window is enough to size the entry; a later change of the percentages needs
  // AdjustRelatedInfoSizes.
  Host.Call(host::kRegisterHostWindow, L"TREEIMAGEVIEWWINDOW", Host.MainWindow());
  CHECK(SIZE{entry.Width, entry.Height} == SIZE{350, 100});
  CHECK(GetRelatedInfoEntry(0).Width == 0);

  entry.WidthPercent = 101;
  entry.HeightPercent = 100;
  AdjustRelatedInfoSizes();
  // The heights are 50 and 100 percent of 200, not of the window's 250. The width is 350 for 30
  // percent as well as for 101.
  CHECK(SIZE{entry.Width, entry.Height} == SIZE{350, 200});
}

}  // namespace bv::test
