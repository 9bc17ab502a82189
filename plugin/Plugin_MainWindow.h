// The frame module: the values that the exports, the record handlers and the translation bridge share.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/StringList.h"
#include "plugin/DllMainWindow.h"
#include "plugin/KivConfigDll.h"
#include "plugin/PluginMain.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {

struct PluginFrame {
  // Whether the 8-bit texts of RefreshLanguage and AddMenuItem are UTF-8.
  bool UTF8Mode = false;

  // The application owns these two. They are null before the first InitW, and the form also when that has failed.
  Watch<TKivConfigDll> PluginConfig;
  Watch<TFormDllMainWindow> FormDllMainWindow;

  // The host's dictionary; either may be null.
  TFindTextIndex FindTextIndex = nullptr;
  TGetTextByIndex GetTextByIndex = nullptr;

  // From RegisterPluginMain.
  TStringList RequiredHostVersions;
  TStartProc OnStart = nullptr;
  TRecordProc OnRecord = nullptr;
  TStartProc OnAfterStart = nullptr;
  bool AdoptHostWindow = false;

  // Null unless InstallTranslationHooks has run.
  TTranslateTextProc SavedTranslateTextProc = nullptr;
  TTranslatePropertyProc SavedTranslatePropertyProc = nullptr;
};

// Ending puts the translation hooks back and then frees the forms and the configuration.
void StartFrame();
void EndFrame();

PluginFrame& Frame();

// These throw EInvalidOperation while the object does not exist.
TKivConfigDll& PluginConfig();
TFormDllMainWindow& FormDllMainWindow();

}  // namespace bv
