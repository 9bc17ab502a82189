// The stand-in's KivApiDll.dll: its four functions, those in the two records, and the control interface.
#include <algorithm>

#include "config/Layer.h"
#include "config/files/KivConfigExe.h"
#include "foundation/BVException.h"
#include "foundation/NullBasedString.h"
#include "foundation/WideBuffer.h"
#include "host/StandIn.h"
#include "host/api/ConfigCommands.h"
#include "platform/core/Text.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::host {
namespace {

constexpr Bool16 kTrue = -1;
// The least that a plug-in offers where it does not tell the size of its buffer.
constexpr int kUntoldCapacity = 1000;

// The message of what `work` throws; empty when it throws nothing.
template <class F>
std::wstring ErrorOf(F work) noexcept {
  try {
    work();
    return {};
  } catch (const std::exception& error) {
    return GetExceptionWideMessage(error);
  }
}

class Host final : public StandIn {
 public:
  std::wstring OpenProject(std::wstring_view file_name, Edition edition) noexcept override {
    return ErrorOf([&] {
      Config->SetKorrinIstRunning(edition == Edition::Authoring);
      Config->SetMainConfigFile(file_name, true);
      Config->SetFileForKey(L"USER", Config->MakeUserCfg(file_name), true);
    });
  }

  std::wstring SetLanguage(std::wstring_view language) noexcept override {
    return ErrorOf([&] { Config->SetViewerSprache(language); });
  }

  // -1 when the dictionary lacks the key.
  int IndexOf(std::wstring_view key) const {
    const auto found = std::ranges::find(Dictionary, key, [](const auto& entry) { return entry.at(L"DE"); });
    return found == Dictionary.end() ? -1 : static_cast<int>(found - Dictionary.begin());
  }

  std::optional<std::wstring> TextOf(int index, const std::wstring& language) const {
    if (index < 0 || index >= std::ssize(Dictionary) || !Dictionary[index].contains(language)) return std::nullopt;
    return Dictionary[index].at(language);
  }

  // Without a translation, the text without its marks.
  std::wstring Translate(std::wstring_view text, const std::wstring& language) const {
    if (IsMarkedText(text)) text = StripMarker(text);
    return TextOf(IndexOf(text), language).value_or(std::wstring(text));
  }

  const ScopedComponent<TKivConfigExe> Config = CreateScoped<TKivConfigExe>();
  // Outlives the frames that Raise leaves.
  std::wstring LastError;
};

constinit Global<Host> host;

// Runs `work` for the plug-in, and raises what it throws.
template <class F>
void Serve(F work) {
  host->LastError = ErrorOf(work);
  if (!host->LastError.empty()) Raise(host->LastError.c_str());
}

// The functions in the records

int WINAPI FindTextIndex(const wchar_t* /*language*/, const wchar_t* key) {
  int index = -1;
  Serve([&] { index = host->IndexOf(TextAt(key)); });
  return index;
}

Bool16 WINAPI GetTextByIndex(const wchar_t* language, int index, wchar_t* buffer) {
  Bool16 found = 0;
  Serve([&] {
    const std::optional<std::wstring> text = host->TextOf(index, std::wstring(TextAt(language)));
    if (!text) return;
    WideBufCopyMax(*text, buffer, kUntoldCapacity);
    found = kTrue;
  });
  return found;
}

void WINAPI HandlePluginMessage() { ++host->PluginMessages; }

void WINAPI GetDataBaseLanguage(wchar_t* buffer, int size) { WideBufCopyMax(host->DataBaseLanguage, buffer, size); }

void WINAPI GetDokuLanguage(wchar_t* buffer, int size) { WideBufCopyMax(host->DokuLanguage, buffer, size); }

void WINAPI HostTranslate(const wchar_t* text, const wchar_t* language, wchar_t* buffer, int size) {
  Serve([=] { WideBufCopyMax(host->Translate(TextAt(text), std::wstring(TextAt(language))), buffer, size); });
}

void WINAPI PutStringList(const wchar_t* key, const wchar_t* block) {
  Serve([=] { WideNullBasedToWideList(block, host->StringLists[std::wstring(TextAt(key))]); });
}

Bool16 WINAPI GetStringList(const wchar_t* key, wchar_t* buffer, int size) {
  Bool16 found = 0;
  Serve([&] {
    const auto list = host->StringLists.find(std::wstring(TextAt(key)));
    if (list == host->StringLists.end()) return;
    const std::wstring block = WideListToWideNullBased(&list->second);
    if (std::ssize(block) > size) throw Exception(L"Die Liste passt nicht in den Puffer");
    std::ranges::copy(block, buffer);
    found = kTrue;
  });
  return found;
}

void StartHost() {
  host.Create();
  host->PluginRecord.Set(kFindTextIndex, FindTextIndex);
  host->PluginRecord.Set(kGetTextByIndex, GetTextByIndex);
  host->ExportRecord.Set(kHandlePluginMessage, HandlePluginMessage);
  host->ExportRecord.Set(kGetDataBaseLanguage, GetDataBaseLanguage);
  host->ExportRecord.Set(kGetDokuLanguage, GetDokuLanguage);
  host->ExportRecord.Set(kHostTranslate, HostTranslate);
  host->ExportRecord.Set(kPutStringList, PutStringList);
  host->ExportRecord.Set(kGetStringList, GetStringList);
}

void EndHost() { host.Destroy(); }

constexpr Module kModules[] = {{StartHost, EndHost}};
constinit const Layer kHostLayer{&kConfigLayer, kModules};

}  // namespace

#define EXPORT extern "C" __declspec(dllexport)

EXPORT StandIn* StartStandIn() noexcept {
  return IgnoreErrors([] { StartModules(kHostLayer); }) ? host.Get() : nullptr;
}

EXPORT void EndStandIn() noexcept { EndModules(kHostLayer); }

EXPORT Record* WINAPI GetExportFunktionRecordW() { return host->OffersExportRecord ? &host->ExportRecord : nullptr; }

EXPORT int WINAPI CallConfig(int code, const char* key, const char* value, char* buffer) {
  const Command command{code, key, value, buffer};
  if (const std::optional<int> answer = host->OnCommand ? host->OnCommand(command) : std::nullopt) return *answer;
  int result = 0;
  Serve([&] { result = Execute(command, *host->Config); });
  return result;
}

EXPORT int WINAPI ExecTranslateW(const wchar_t* text, wchar_t* buffer) {
  if (host->OnExecTranslate) return host->OnExecTranslate(text, buffer);
  Serve([=] {
    WideBufCopyMax(host->Translate(TextAt(text), host->Config->GetViewerSprache()), buffer, kUntoldCapacity);
  });
  return WideBufLen(buffer);
}

EXPORT void WINAPI AddMenuItem(const char* path, const char* caption, const char* hint, void(WINAPI* click)()) {
  Serve([=] { host->Menu.push_back({path, caption, hint, click}); });
}

}  // namespace bv::host
