// The library as a file, and in processes of its own.
#include <set>

#include "foundation/WideRegistry.h"
#include "foundation/_4Versions.h"
#include "tests/plugin/library/Fixtures.h"
#include "tests/support/Windows.h"

namespace bv::test {
namespace {

constexpr DWORD kLoaderDone = 42;

std::wstring Argument(std::wstring_view text) { return Concat({L"\"", text, L"\" "}); }

template <class T>
const T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

const IMAGE_NT_HEADERS& Headers(HMODULE module) {
  return *At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
}

template <class T>
const T* Directory(HMODULE module, int index) {
  return At<T>(module, Headers(module).OptionalHeader.DataDirectory[index].VirtualAddress);
}

}  // namespace

TEST_CASE("the library is a small, hardened 32-bit DLL with a version") {
  const host::Plugin plugin(ProductFile());
  const IMAGE_NT_HEADERS& headers = Headers(plugin.Module());
  CHECK(headers.FileHeader.Machine == IMAGE_FILE_MACHINE_I386);
  CHECK(headers.OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  CHECK(headers.FileHeader.NumberOfSymbols == 0);
  // Not NO_SEH: Windows would then refuse to call the handler that catches the host's exceptions.
  CHECK(headers.OptionalHeader.DllCharacteristics ==
        (IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE | IMAGE_DLLCHARACTERISTICS_NX_COMPAT));
  CHECK(headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size > 0);
  CHECK(GetFileVersionString(ProductFile()) == L"1.0.0.0");
  CHECK(ReadBytes(ProductFile()).size() <= 4'000'000);
}

TEST_CASE("it exports three functions, by name and by ordinal") {
  const host::Plugin plugin(ProductFile());
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(plugin.Module(), IMAGE_DIRECTORY_ENTRY_EXPORT);
  CHECK(exports->NumberOfFunctions == 3);
  CHECK(exports->NumberOfNames == 3);

  const auto get = FindExport<decltype(plugin.GetUTF8Mode)>(plugin.Module(), MAKEINTRESOURCEA(1));
  // Only the lowest byte of the argument counts.
  const auto set = FindExport<void(WINAPI*)(DWORD)>(plugin.Module(), MAKEINTRESOURCEA(2));
  CHECK(get() == 0);
  set(0xFF);
  CHECK(plugin.GetUTF8Mode() == 1);
  set(0x12345600);
  CHECK(get() == 0);
  CHECK((FindExport<decltype(plugin.InitW)>(plugin.Module(), MAKEINTRESOURCEA(3)) == plugin.InitW));
}

TEST_CASE("it imports only the host's library and those of Windows XP") {
  const std::set<std::string> allowed{"KIVAPIDLL.DLL", "ADVAPI32.DLL", "COMCTL32.DLL", "GDI32.DLL",  "KERNEL32.DLL",
                                      "MSIMG32.DLL",   "MSVCRT.DLL",   "OLE32.DLL",    "OLEACC.DLL", "OLEAUT32.DLL",
                                      "SHELL32.DLL",   "USER32.DLL",   "UXTHEME.DLL",  "VERSION.DLL"};
  const host::Plugin plugin(ProductFile());
  const HMODULE module = plugin.Module();
  for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name; ++entry) {
    const std::string name = UpperCase(At<char>(module, entry->Name));
    CHECK_MESSAGE(allowed.contains(name), name);
  }
}

TEST_CASE("a system that is too old ends the process that loads the library") {
  constexpr std::wstring_view kKey = L"Software\\Microsoft\\Internet Explorer";
  const std::wstring loader = BesideProgram(L"Loader.exe");
  CHECK(Process(loader, Argument(ProductFile())).Wait() == kLoaderDone);

  const ScopeExit restore([&, installed = RegWideRead(HKEY_LOCAL_MACHINE, kKey, L"Version", false)] {
    RegWideWrite(HKEY_LOCAL_MACHINE, kKey, L"Version", installed);
  });
  RegWideWrite(HKEY_LOCAL_MACHINE, kKey, L"Version", L"4.72.3110.8");
  Process process(loader, Argument(ProductFile()));
  HWND box = nullptr;
  REQUIRE(PumpUntil([&] { return (box = VisibleWindowOf(process.Id())) != nullptr; }));
  CHECK(WindowText(box) == L"VELTRIX-CODEXON");
  CHECK(Shows(box, L"You need a newer Version of Internet Explorer"));
  PostMessageW(box, WM_CLOSE, 0, 0);
  CHECK(process.Wait() == 0);
}

TEST_CASE("a process that exits without unloading ends cleanly, and no module ends") {
  const Project project;
  for (const std::wstring& plugin : {ProductFile(), ProbeFile()}) {
    CHECK(Process(BesideProgram(L"Loader.exe"), Argument(plugin) + Argument(project.File)).Wait() == kLoaderDone);
  }
  CHECK_FALSE(project.Holds("Probe"));
}

TEST_CASE("the stand-in's tour succeeds for both editions and for an old viewer") {
  for (const auto* arguments : {L"", L"--authoring", L"5.9"})
    CHECK(Process(InDist(L"Host.exe"), arguments).Wait() == 0);
  CHECK(Process(InDist(L"Host.exe"), L"--nonsense").Wait() == 1);
}

}  // namespace bv::test
