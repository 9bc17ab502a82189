#include "ui/forms/BVForms.h"

#include <typeinfo>
#include <vector>

#include "foundation/BVException.h"
#include "foundation/SpecialFolders.h"
#include "foundation/_4System.h"
#include "foundation/_4string.h"
#include "platform/core/Clock.h"
#include "platform/core/Module.h"
#include "platform/core/Stream.h"
#include "platform/html/HtmlHint.h"
#include "platform/windowing/Application.h"
#include "ui/dialogs/BVDialogs.h"
#include "ui/forms/_4forms.h"

namespace bv {
namespace {

constexpr std::wstring_view kDebugPrefix = L"DEBUG - ";
constexpr std::wstring_view kFailLogName = L"ZALFail.log";

struct FormsState {
  // Oldest first. A form may be freed while it is shown.
  std::vector<Watch<TBVForm>> ModalFormStack;
  std::wstring SavedApplicationTitle;
  TAppEventsHandler AppEventsHandler;
  ScopedComponent<THtmlHint> SharedHTMLHint;
};

constinit Global<FormsState> state;

// Clears an event if `handler` is what it holds.
template <class Signature>
void Withdraw(std::function<Signature>& event, Signature* handler) {
  if (const auto* held = event.template target<Signature*>(); held && *held == handler) event = nullptr;
}

// A modal form has disabled the application window, and a disabled window ignores system commands.
void SendCommandToApplication(WPARAM command) {
  const HWND window = Application().Handle();
  const bool was_disabled = EnableWindow(window, TRUE);
  SendMessageW(window, WM_SYSCOMMAND, command, 0);
  if (was_disabled) EnableWindow(window, FALSE);
}

void WriteFailLog(std::string_view message) {
  const SYSTEMTIME now = DateTimeToSystemTime(CurrentClock().Now());
  const std::wstring time =
      WideFormatStr(L"%.2d.%.2d.%.4d %.2d:%.2d", {now.wDay, now.wMonth, now.wYear, now.wHour, now.wMinute});
  const std::string entry = WideToAnsi(time).append("\r\n").append(message).append("\r\n");
  TFileStream(Concat({GetMyDocumentsDir(), L"\\", kFailLogName}), FileMode::Create).Write(entry);
}

}  // namespace

void StartBVForms() { state.Create(); }

void EndBVForms() {
  Withdraw(Application().OnException, LogAndShowException);
  state.Destroy();
}

std::wstring TBVForm::Caption() const { return std::wstring(WideRemovePrefix(TForm::Caption(), kDebugPrefix)); }

void TBVForm::SetCaption(std::wstring_view caption) {
  if (BorderStyle() == bsSizeToolWin && !IsWin2000OrLater()) SetBorderStyle(bsSizeable);
  TForm::SetCaption(caption);
}

int TBVForm::ShowModal() {
  const Watch<TBVForm> self = this;
  const int result = [this] {
    state->ModalFormStack.emplace_back(this);
    const ScopeExit leave_stack([] { state->ModalFormStack.pop_back(); });
    return TForm::ShowModal();
  }();
  if (self && MinimizedWhileModal) Application().Restore();
  return result;
}

void TBVForm::Construct() {
  CreateNew();
  if (typeid(*this) != typeid(TBVForm) && !SkipFormResource() && !ReadLayout()) {
    throw EResNotFound(WideFormatStr(L"Ressource %s wurde nicht gefunden", {AnsiToWide(ClassName())}));
  }
  const TForm* main_form = Application().MainForm();
  if (BorderStyle() != bsDialog && main_form && main_form->Icon().Handle()) {
    IgnoreErrors([&] { SetIcon(main_form->Icon()); });
  }
}

void TBVForm::CreateNew() {
  TApplication& application = Application();
  // A restore that is still to be told puts the saved title back first.
  application.CheckMinimized();
  if (!application.IsMinimized()) state->SavedApplicationTitle = GetApplicationTitle();
  if (!application.OnException) application.OnException = LogAndShowException;
  Font().SetName(GetUIFontName());
  if (!state->SharedHTMLHint) {
    state->SharedHTMLHint = CreateScoped<THtmlHint>();
    state->SharedHTMLHint->Font().SetName(GetUIFontName());
    state->SharedHTMLHint->SetEnabled(true);
  }
}

void TBVForm::DoCreate() {
  TForm::DoCreate();
  if (Scaled) {
    SetConstraints(
        {.MinWidth = ScaleToScreen(Constraints().MinWidth), .MinHeight = ScaleToScreen(Constraints().MinHeight)});
  }
}

void TBVForm::Deactivate() {
  if (ActiveControl() && !ActiveControl()->HandleAllocated()) SetActiveControl(nullptr);
  TForm::Deactivate();
}

LRESULT TBVForm::WndProc(const Message& message) {
  return message.Id == WM_SYSCOMMAND ? WMSysCommand(message) : TForm::WndProc(message);
}

LRESULT TBVForm::WMSysCommand(const Message& message) {
  if (!IsModal() || !BorderIcons().Has(biMinimize)) return TForm::WndProc(message);
  switch (GET_SC_WPARAM(message.WParam)) {
    case SC_MINIMIZE:
      SendCommandToApplication(SC_MINIMIZE);
      MinimizedWhileModal = true;
      return 0;
    case SC_MAXIMIZE:
      SendCommandToApplication(SC_RESTORE);
      SendCommandToApplication(SC_MAXIMIZE);
      SetForegroundWindow(Handle());
      MinimizedWhileModal = false;
      return TForm::WndProc(message);
    default: return TForm::WndProc(message);
  }
}

TAppEventsHandler::TAppEventsHandler() {
  TApplication& application = Application();
  if (!application.OnMinimize) application.OnMinimize = AppMinimized;
  if (!application.OnRestore) application.OnRestore = AppRestored;
}

TAppEventsHandler::~TAppEventsHandler() {
  Withdraw(Application().OnMinimize, AppMinimized);
  Withdraw(Application().OnRestore, AppRestored);
}

void TAppEventsHandler::AppMinimized(TComponent& /*sender*/) { state->SavedApplicationTitle = GetApplicationTitle(); }

void TAppEventsHandler::AppRestored(TComponent& /*sender*/) { SetApplicationTitle(state->SavedApplicationTitle); }

TBVForm* TopModalForm() {
  return state && !state->ModalFormStack.empty() ? state->ModalFormStack.back().Get() : nullptr;
}

bool CorrectModalFocus() {
  TBVForm* const top = TopModalForm();
  if (!top) return false;

  bool corrected = false;
  // Beyond the top modal form the chain leads to the windows that it has interrupted, which are in nobody's way.
  for (HWND window = GetForegroundWindow(); window && Window::ControlOf(window) != top; window = GetParent(window)) {
    const auto* form = dynamic_cast<const TBVForm*>(Window::ControlOf(window));
    if (!form || (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW)) continue;
    if (form->IgnoreFocusCorrection()) continue;
    SafeSetFocus(top);
    DebugTrace(L"Korrigiere Focus");
    corrected = true;
  }
  return corrected;
}

void LogAndShowException(TComponent* /*sender*/, const std::exception& error) {
  const std::string_view message = error.what();
  if (message.empty()) return;

  IgnoreErrors([message] { WriteFailLog(message); });
  // Only a minimised application shows progress in its title. Any other title is newer than the saved one.
  IgnoreErrors([] {
    Application().CheckMinimized();
    if (Application().IsMinimized()) SetApplicationTitle(state->SavedApplicationTitle);
  });
  if (dynamic_cast<const BVException*>(&error)) {
    ShowExceptionMessage(error);
  } else {
    Application().ShowException(error);
  }
}

}  // namespace bv
