/*
 * Brings the plug-in up when the host asks for it and connects the two sides. CompletePluginRecord
 * makes sure that configuration and main form exist, sets the title and then writes the plug-in's
 * handlers into the host's record, taking the host's dictionary functions from it. The steps share
 * their state through Frame(). The configuration has to come first, because the title and the test
 * for the authoring host both read it.
 */
#include "plugin/PluginStart.h"

#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "plugin/CallHost.h"
#include "plugin/Plugin_MainWindow.h"
#include "plugin/RecordHandlers.h"
#include "plugin/_4Icons.h"
#include "ui/forms/_4forms.h"
#include "ui/translation/KivTypes.h"

namespace bv {
namespace {

// Throws through PluginConfig when the configuration has not been created yet.
bool IsAuthoringHost() { return PluginConfig().GetKorrinIstRunning(); }

void StartPlugin(HWND host_window) {
  // Fetched before anything is created: if this throws, PluginConfig is still unset and the next
  // call starts afresh. The result may be null and is handed to the form as it is.
  const TExportFunktionRecord* export_record = CallHost(GetExportFunktionRecordW);

  auto& config = Create<TKivConfigDll>(Application());
  // From here on PluginStartOnce takes the start as done, and IsAuthoringHost can be used.
  Frame().PluginConfig = &config;
  config.SetDllCallBackFunction(CallConfig);
  config.SetDllUTF8Mode(Frame().UTF8Mode);

  auto& form = Application().CreateForm<TFormDllMainWindow>();
  Frame().FormDllMainWindow = &form;
  CenterFormOnWorkArea(form);
  form.SetConfig(&config);
  form.SetExportRecord(export_record);
  form.SetCaption(GetApplicationTitle());
  // The form is never shown, but the host and worker threads send messages to its window.
  form.Handle();
  // The lambda holds a reference to the form, so the form must outlive its use.
  SetWakeMainThread([&form] { form.PostWakeMessage(); });

  // For the authoring host the configured icon is not even looked for.
  if (IsAuthoringHost() || !LoadAppIconFromConfig(config)) {
    // Nothing shows the library's own icon before a form of it is shown.
    Application().SetIconLoader([] { return TIcon::FromResource(ThisModule(), L"MAINICON"); });
  }
  if (Frame().AdoptHostWindow) Application().SetHandle(host_window);
  // Reads the configured viewer language and passes it back through the setter; this is how the
  // start takes over the language.
  config.SetViewerSprache(config.GetViewerSprache());
}

}  // namespace

void CompletePluginRecord(HWND host_window, TPluginInitRecord* record) {
  using Record = TPluginInitRecord;
  // Skips the field when there is no record or the record ends before it. With a Size of 0x064,
  // RefreshLanguage at 0x058 is written, but RegisterHostWindow at 0x064 is not.
  const auto fill = [record](auto field, auto handler) {
    if (IsRecordFieldPresent(record, field)) record->*field = handler;
  };

  PluginStartOnce(host_window);
  SetPluginTitle();

  fill(&Record::RefreshLanguage, RefreshLanguage);
  // These two go the other way, from the host to the plug-in, and are taken only as a pair.
  if (IsRecordFieldPresent(record, &Record::FindTextIndex) && IsRecordFieldPresent(record, &Record::GetTextByIndex)) {
    Frame().FindTextIndex = record->FindTextIndex;
    Frame().GetTextByIndex = record->GetTextByIndex;
  }
  if (!Frame().RequiredHostVersions.Empty()) {
    fill(&Record::CheckHostVersion, CheckHostVersion);
    if (!IsAuthoringHost()) fill(&Record::IsPluginBlocked, IsPluginBlocked);
  }
  fill(&Record::RegisterHostWindow, RegisterHostWindow);
  fill(&Record::FreePluginMem, FreePluginMem);
  fill(&Record::FreePluginMemList, FreePluginMemList);
  fill(&Record::FreePluginText, FreePluginText);
  fill(&Record::GetJniStrings, GetJniStrings);
  // Runs after the handlers above are in place, so the plug-in may replace them. LanguageChanged
  // and MonitorChanged are written afterwards and override what it sets there.
  if (Frame().OnRecord && record) Frame().OnRecord(*record, IsAuthoringHost());
  fill(&Record::LanguageChanged, LanguageChanged);
  fill(&Record::MonitorChanged, MonitorChanged);
  if (Frame().OnAfterStart) Frame().OnAfterStart(IsAuthoringHost());
}

void PluginStartOnce(HWND host_window) {
  if (!Frame().PluginConfig) StartPlugin(host_window);
  if (Frame().OnStart) Frame().OnStart(IsAuthoringHost());
}

void SetPluginTitle() {
  TKivMultiSprache names;
  PluginConfig().ReadMultiSprache(L"VIEWER\\ProgName", names, {});
  std::wstring title = names.GetText(PluginConfig().GetViewerSprache());
  // The authoring host's title wins over a configured name; the fixed name serves only when there
  // is no name for the viewer language.
  if (IsAuthoringHost()) {
    title = TranslateText(L"!!VELTRIX-CODEXON Atelier");
  } else if (title.empty()) {
    title = L"VELTRIX-CODEXON";
  }
  FormDllMainWindow().SetCaption(title);
  SetApplicationTitle(title);
}

}  // namespace bv
