#include "plugin/RecordHandlers.h"

#include "foundation/_4StringLists.h"
#include "foundation/_4Versions.h"
#include "foundation/_4string.h"
#include "plugin/BVJniGlobal.h"
#include "plugin/HostServices.h"
#include "plugin/Plugin_MainWindow.h"
#include "plugin/RelatedInfo.h"
#include "plugin/ServeHost.h"

namespace bv {
namespace {

// The parts of a version that name its release line.
constexpr int kReleaseParts = 2;

// A version must meet the requirements for its own release line; when there are none, the first.
bool MeetsRequirements(std::wstring_view version, const TStringList& requirements) {
  bool matched = false;
  for (const std::string& entry : requirements) {
    const std::wstring required = AnsiToWide(entry);
    if (!VersionsMatchParts(version, required, kReleaseParts)) continue;
    if (CompareVersions(version, required) < 0) return false;
    matched = true;
  }
  return matched || CompareVersions(version, AnsiToWide(requirements[0])) >= 0;
}

}  // namespace

WordBool WINAPI RefreshLanguage(char* text) noexcept {
  ServeHost([text] {
    PluginConfig().SetViewerSprache(PluginConfig().GetViewerSprache());
    if (Frame().UTF8Mode && text) AnsiStrToBuf(text, WideToUtf8(TranslateText(Utf8ToWide(text))));
  });
  return ToWordBool(true);
}

WordBool WINAPI CheckHostVersion(const wchar_t* version) noexcept {
  bool accepted = true;
  ServeHost([&] {
    TFormDllMainWindow& form = FormDllMainWindow();
    form.HostVersion = TextAt(version);
    form.VersionOK = accepted = MeetsRequirements(form.HostVersion, Frame().RequiredHostVersions);
    if (!accepted && !form.GetConfig().GetKorrinIstRunning()) form.PluginBlocked = true;
  });
  return ToWordBool(accepted);
}

WordBool WINAPI IsPluginBlocked() noexcept {
  bool blocked = false;
  ServeHost([&] { blocked = FormDllMainWindow().PluginBlocked; });
  return ToWordBool(blocked);
}

void WINAPI RegisterHostWindow(const wchar_t* name, HWND window) noexcept {
  ServeHost([=] {
    if (!IsWindow(window)) return;
    FormDllMainWindow().HostWindows.SetValue(TextAt(name), reinterpret_cast<int>(window));
    if (TextAt(name) == kTreeImageWindow) AdjustRelatedInfoSizes();
  });
}

void WINAPI FreePluginMem(void* block) noexcept { FreeHostBlockIfAssigned(block); }

void WINAPI FreePluginMemList(void** blocks) noexcept {
  if (blocks) FreeHostBlockArray(blocks);
}

void WINAPI FreePluginText(wchar_t* text) noexcept { WideBufFree(text); }

void WINAPI LanguageChanged() noexcept {
  ServeHost([] { FormDllMainWindow().DoLanguageChanged(); });
}

void WINAPI MonitorChanged(int monitor_index) noexcept {
  ServeHost([=] { FormDllMainWindow().ApplyMonitor(monitor_index); });
}

void WINAPI GetJniStrings(wchar_t* buffer, int size) noexcept {
  ServeHost([=] { WideBufCopyMax(AnsiToWide(JoinAnsiStrings(JniStrings(), "|")), buffer, size); });
}

}  // namespace bv
