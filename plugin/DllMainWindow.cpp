#include "plugin/DllMainWindow.h"

#include "config/store/KivConfig.h"
#include "foundation/BVException.h"
#include "foundation/WideBuffer.h"
#include "foundation/_4Paths.h"
#include "platform/core/Text.h"
#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Screen.h"
#include "plugin/CallHost.h"
#include "ui/forms/_4forms.h"
#include "ui/translation/BVL_PluginMan.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr SIZE kDesignSize{185, 96};
constexpr int kLanguageKeyOffset = 4000;
constexpr int kLanguageCodeCapacity = 5;

template <class F>
void TraceErrors(F step) {
  try {
    step();
  } catch (const std::exception& error) {
    DebugTrace(GetExceptionWideMessage(error));
  }
}

}  // namespace

// Life

bool TFormDllMainWindow::BuildLayout() {
  TKivForm::BuildLayout();
  SetName("FormDllMainWindow");
  SetCaption(L"FormDllMainWindow");
  SetBounds(RectAt({}, kDesignSize));
  Position = poScreenCenter;
  OnCreate = [this](TComponent&) { FormCreate(); };
  OnDestroy = [this](TComponent&) { FormDestroy(); };

  BVLPluginManager = &Create<TBVLPluginManager>(*this);
  BVLPluginManager->SetName("BVLPluginManager");
  BVLPluginManager->SetExtension("DLL");
  BVLPluginManager->Offset = kLanguageKeyOffset;
  return true;
}

void TFormDllMainWindow::FormCreate() {
  BVLPluginManager->FileName = WideToAnsi(StripFileExt(ModuleFileName(ThisModule()), true));
  InstallLanguageManager(*BVLPluginManager);
  Application().SetOnIdle(std::bind_front(&TFormDllMainWindow::PluginIdle, this));
}

void TFormDllMainWindow::FormDestroy() {
  SetWakeMainThread(nullptr);
  Application().SetOnIdle(nullptr);
  HostWindows.Clear();
}

void TFormDllMainWindow::BeforeDestruction() {
  TraceErrors([this] { TKivForm::BeforeDestruction(); });
  while (ComponentCount() > 0) TraceErrors([this] { Component(ComponentCount() - 1).Free(); });
}

// Messages

LRESULT TFormDllMainWindow::WndProc(const Message& message) {
  if (message.Id == kPluginMessage) {
    WMPluginMessage();
    return 0;
  }
  const LRESULT result = TKivForm::WndProc(message);
  if (message.Id == WM_NULL) CheckSynchronize();
  return result;
}

void TFormDllMainWindow::PostWakeMessage() const { PostMessageW(ExistingHandle(), WM_NULL, 0, 0); }

// Calls into the host

void TFormDllMainWindow::CallHostPluginMessage() const {
  if (const auto handle = HostFunction(&TExportFunktionRecord::HandlePluginMessage)) CallHost(handle);
}

std::optional<std::wstring> TFormDllMainWindow::CallHostTranslate(std::wstring_view text,
                                                                  std::wstring_view language) const {
  const auto translate = HostFunction(&TExportFunktionRecord::HostTranslate);
  if (!translate) return std::nullopt;
  const UniqueWideBuf buffer = WideBufAlloc(kHostTextCapacity);
  CallHost(translate, WideBufNew(text).Get(), WideBufNew(language).Get(), buffer.Get(), kHostTextCapacity);
  return std::wstring(TextWithin(buffer.Get(), kHostTextCapacity));
}

std::optional<std::wstring> TFormDllMainWindow::AskHostLanguage(TGetHostLanguage TExportFunktionRecord::*field) const {
  const TGetHostLanguage get_language = HostFunction(field);
  if (!get_language) return std::nullopt;
  const UniqueWideBuf buffer = WideBufAlloc(kLanguageCodeCapacity);
  CallHost(get_language, buffer.Get(), kLanguageCodeCapacity);
  return std::wstring(TextWithin(buffer.Get(), kLanguageCodeCapacity));
}

std::wstring TFormDllMainWindow::GetDataBaseLanguageCode() {
  const std::wstring code = AskHostLanguage(&TExportFunktionRecord::GetDataBaseLanguage).value_or(L"");
  return code.empty() ? GetConfig().GetDataBaseSprache() : code;
}

std::wstring TFormDllMainWindow::GetDokuLanguageCode() {
  const std::optional<std::wstring> code = AskHostLanguage(&TExportFunktionRecord::GetDokuLanguage);
  return code ? *code : GetConfig().GetDokuSprache();
}

HWND TFormDllMainWindow::FindHostWindow(std::wstring_view name) const {
  return reinterpret_cast<HWND>(HostWindows.TryGetValue(name).value_or(0));
}

// Notifications to the forms

void TFormDllMainWindow::DoLanguageChanged() {
  SetCurrentLanguage(GetConfig().GetViewerSprache());
  TranslateForm(*this);
  BroadcastLanguageChanged(*this);
}

void TFormDllMainWindow::BroadcastLanguageChanged(TComponent& component) {
  component.ForEachOwned([](TComponent& owned) {
    const Watch<TComponent> alive(&owned);
    if (auto* form = dynamic_cast<TKivForm*>(&owned)) form->DoLanguageChanged();
    if (alive) BroadcastLanguageChanged(owned);
  });
}

void TFormDllMainWindow::PluginIdle(TComponent& /*sender*/, bool& done) {
  IgnoreErrors([&] {
    Idle(done);
    BroadcastIdle(*this, done);
    BringTopFormAboveHost();
  });
}

void TFormDllMainWindow::BroadcastIdle(TComponent& component, bool& done) {
  if (auto* form = dynamic_cast<TKivForm*>(&component)) {
    const Watch<TKivForm> alive(form);
    form->Idle(done);
    if (!alive) return;
  }
  component.ForEachOwned([&](TComponent& owned) { BroadcastIdle(owned, done); });
}

void TFormDllMainWindow::BringTopFormAboveHost() const {
  if (CorrectModalFocus()) return;
  const HWND host = FindHostWindow(L"MAINWINDOW");
  TBVForm* top = TopModalForm();
  if (host && top) BringToTopIfCovered(top->Handle(), host);
}

void TFormDllMainWindow::ApplyMonitor(int index) {
  if (!AssignIfChanged(LastMonitor, index)) return;
  const auto center = [index](TForm& form) { CenterWindowOnMonitor(form.Handle(), index); };
  IgnoreErrors([&] {
    center(*this);
    ForEachOwned<TForm>(center);
    const std::vector<Watch<TForm>> forms(Screen().Forms().begin(), Screen().Forms().end());
    for (const Watch<TForm>& form : forms) {
      if (form && !form->Visible()) center(*form);
    }
  });
}

}  // namespace bv
