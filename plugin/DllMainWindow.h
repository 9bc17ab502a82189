// The hidden main form. It owns the plug-in's forms and language libraries, keeps what the host has told, and spreads
// idle time, language changes and monitor changes over the forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/_4Arrays.h"
#include "plugin/KivForms.h"
#include "plugin/KivPluginImports.h"

namespace bv {

class TBVLPluginManager;

// The host sends it to the main form to have its own HandlePluginMessage called.
inline constexpr UINT kPluginMessage = 0x712;

// What the host raises in a call arrives as a BVException.
class TFormDllMainWindow : public TKivForm {
 public:
  // The record stays the host's, and may be null.
  void SetExportRecord(const TExportFunktionRecord* record) { ExportRecord = record; }
  // A function of the export record that `form` holds; null when there is no form or the host does not offer it.
  template <class Function>
  static Function HostFunction(const TFormDllMainWindow* form, Function TExportFunktionRecord::*field) {
    return form && IsExportFieldAssigned(form->ExportRecord, field) ? form->ExportRecord->*field : nullptr;
  }
  template <class Function>
  Function HostFunction(Function TExportFunktionRecord::*field) const {
    return HostFunction(this, field);
  }

  void CallHostPluginMessage() const;
  // The host's translation, which may be empty; nothing when the host does not offer any.
  std::optional<std::wstring> CallHostTranslate(std::wstring_view text, std::wstring_view language) const;

  // The host's answer, else the configured language. An empty answer counts for the documentation only.
  std::wstring GetDataBaseLanguageCode() override;
  std::wstring GetDokuLanguageCode() override;

  // Translates all forms that this one owns into the configured language, and then tells each.
  void DoLanguageChanged() override;
  // Centres the owned and the hidden forms on a monitor, unless it is the one of the last call. Errors are ignored.
  void ApplyMonitor(int index);
  // Has CheckSynchronize run from the host's message loop. Any thread may call it.
  void PostWakeMessage() const;
  // The application's idle event. Errors are ignored.
  void PluginIdle(TComponent& sender, bool& done);

  // These go to every TKivForm that `component` owns, directly or not; idle time also to `component` itself.
  static void BroadcastIdle(TComponent& component, bool& done);
  static void BroadcastLanguageChanged(TComponent& component);

  // Keeps the top modal form above the host's window "MAINWINDOW".
  void BringTopFormAboveHost() const;

  // The window that the host has registered under a name; null when there is none.
  HWND FindHostWindow(std::wstring_view name) const;

  Watch<TBVLPluginManager> BVLPluginManager;
  // Set for good when a viewer fails the version check.
  bool PluginBlocked = false;
  // Of the last version check.
  std::wstring HostVersion;
  bool VersionOK = true;
  TMapStrToInt HostWindows;

 protected:
  bool BuildLayout() override;
  // No error of the destruction goes further than DebugTrace.
  void BeforeDestruction() override;
  LRESULT WndProc(const Message& message) override;

 private:
  void FormCreate();
  void FormDestroy();
  void WMPluginMessage() const { CallHostPluginMessage(); }
  // Nothing when the host does not offer the function.
  std::optional<std::wstring> AskHostLanguage(TGetHostLanguage TExportFunktionRecord::*field) const;

  const TExportFunktionRecord* ExportRecord = nullptr;
  int LastMonitor = -1;
};

}  // namespace bv
