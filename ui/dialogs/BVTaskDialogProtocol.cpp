// The running task dialog form: its notifications, the messages it accepts, and its keys.
#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/windowing/Clipboard.h"
#include "platform/windowing/Screen.h"
#include "ui/dialogs/BVTaskDialogTemplate.h"

namespace bv {
namespace {

// Null when there is none.
template <class T>
T* LastWithId(const std::vector<T*>& controls, int id) {
  // Of controls with the same id the one added last is found. Push buttons are added from right to
  // left, so there it is the leftmost.
  const auto found = std::find_if(controls.rbegin(), controls.rend(), [id](T* control) { return control->Tag == id; });
  return found == controls.rend() ? nullptr : *found;
}

// What a user could not click is not clicked.
void ClickIfPossible(TControl* control) {
  if (control && control->CanFocus()) control->Click();
}

void Enable(TControl* control, bool enabled) {
  if (control) control->SetEnabled(enabled);
}

ProgressState ProgressStateOf(WPARAM number) {
  constexpr WPARAM kError = 2;
  constexpr WPARAM kPaused = 3;
  return number == kError ? ProgressState::Error : number == kPaused ? ProgressState::Paused : ProgressState::Normal;
}

}  // namespace

// ---- Start and end

std::optional<TaskDialogResults> TBVCustomTaskDialog::Run() {
  // A callback may free the form while it runs; `self` is tested before members are touched again.
  const Watch<TBVCustomTaskDialog> self = this;
  // Runs on every way out, after the results have been read, and Notify lets this one code through
  // even though the outcome is settled.
  const ScopeExit last_notification([&] {
    if (self) Notify(TDN_DESTROYED);
  });

  // The first notifications need the window.
  Handle();
  BuildDialog();
  // A callback may already have ended the dialog while it was built; then it is not shown at all.
  if (self && outcome_ == Outcome::Open) {
    StartTick = CurrentClock().TickCount();
    ShowModal();
  }
  if (!self) return std::nullopt;
  // Takes effect only if nothing else ended the dialog: a pressed button or a failure stays.
  End(Outcome::Closed);
  if (outcome_ == Outcome::Failed) return std::nullopt;
  return TaskDialogResults{.Button = outcome_ == Outcome::ButtonPressed ? ButtonResult : 0,
                           .RadioButton = GetSelectedRadioButton(),
                           .VerificationChecked = verification_->Checked()};
}

// The first outcome stays, except that a failure replaces any other. With a button of id 0 the
// modal result is mrCancel, while Run still reports 0 from ButtonResult.
void TBVCustomTaskDialog::End(Outcome outcome) {
  if (outcome_ == Outcome::Open || outcome == Outcome::Failed) outcome_ = outcome;
  // The id 0 is no modal result.
  SetModalResult(outcome_ == Outcome::ButtonPressed && ButtonResult != mrNone ? ButtonResult : mrCancel);
}

void TBVCustomTaskDialog::Abandon() {
  // Cleared first, so that not even TDN_DESTROYED reaches the callback any more.
  DialogConfig.pfCallback = nullptr;
  End(Outcome::Closed);
}

// Run turns this outcome into an empty result.
void TBVCustomTaskDialog::HandleException(const std::exception_ptr& /*error*/) noexcept { End(Outcome::Failed); }

int TBVCustomTaskDialog::GetSelectedRadioButton() const {
  const auto checked = std::ranges::find_if(RadioButtonList, &TRadioButton::Checked);
  return checked == RadioButtonList.end() ? 0 : (*checked)->Tag;
}

// ---- Notifications

std::optional<bool> TBVCustomTaskDialog::Notify(TaskDialogNotification code, WPARAM wparam, LPARAM lparam) {
  // An empty result means that nobody was asked; callers choose their own default for it.
  if (!HandleAllocated() || !DialogConfig.pfCallback) return std::nullopt;
  if (outcome_ != Outcome::Open && code != TDN_DESTROYED) return std::nullopt;
  // Only the low byte counts: 0x100 is read as false, 1 as true.
  return LOBYTE(DialogConfig.pfCallback(Handle(), code, wparam, lparam, DialogConfig.lpCallbackData)) != 0;
}

// A callback's zero answer lets the button end the dialog, and a true one keeps it open.
// ButtonResult is set before the callback and again after it, since a click made inside the
// callback may have overwritten it without ending the dialog.
void TBVCustomTaskDialog::ButtonClick(TComponent& sender) {
  if (outcome_ != Outcome::Open) return;
  const Watch<TBVCustomTaskDialog> self = this;
  const int id = ButtonResult = sender.Tag;
  const bool keep_open = Notify(TDN_BUTTON_CLICKED, id).value_or(true);
  // The callback may have clicked another button.
  if (!self || keep_open || outcome_ != Outcome::Open) return;
  ButtonResult = id;
  End(Outcome::ButtonPressed);
}

void TBVCustomTaskDialog::DoTimer(TComponent& /*sender*/) {
  // The callback of TDN_CREATED may run a message loop before the count has begun.
  if (!IsModal()) return;
  const Watch<TBVCustomTaskDialog> self = this;
  // The callback gets the ticks since StartTick, and a true answer begins the count anew: started
  // at 1000 and now at 1250, it is told 250.
  const bool restart = Notify(TDN_TIMER, CurrentClock().TickCount() - StartTick).value_or(false);
  if (self && restart) StartTick = CurrentClock().TickCount();
}

void TBVCustomTaskDialog::DoHyperlinkClick(TComponent& /*sender*/, const std::wstring& href) {
  Notify(TDN_HYPERLINK_CLICKED, 0, reinterpret_cast<LPARAM>(href.c_str()));
}

void TBVCustomTaskDialog::ExpandoClick(TComponent& /*sender*/) {
  // The layout is done first, so the callback finds the form at its new size.
  ArrangeVertically();
  Notify(TDN_EXPANDO_BUTTON_CLICKED, expando_->Expanded());
}

// ---- Messages

LRESULT TBVCustomTaskDialog::WndProc(const Message& message) {
  // Left to Windows, it would go on to the window that owns the dialog.
  if (message.Id == WM_HELP) {
    Notify(TDN_HELP);
    return TRUE;
  }

  const Watch<TBVCustomTaskDialog> self = this;
  // Read before the base class handles the message, which may set the focus.
  const bool had_active_control = ActiveControl() != nullptr;
  const LRESULT result = TBVForm::WndProc(message);
  if (!self || Destroying()) return result;
  // Activation focuses the first control, and a focused button would take Enter as if it were the default.
  const bool activated = message.Id == WM_ACTIVATE && LOWORD(message.WParam) != WA_INACTIVE;
  if (activated && !had_active_control) SetActiveControl(nullptr);
  // The base class sees these messages first, and its result is returned for them too.
  HandleDialogMessage(message);
  return result;
}

void TBVCustomTaskDialog::HandleDialogMessage(const Message& message) {
  const WPARAM wparam = message.WParam;
  const LPARAM lparam = message.LParam;
  const int id = static_cast<int>(wparam);
  switch (message.Id) {
    case TDM_NAVIGATE_PAGE:
      if (lparam) Navigate(*reinterpret_cast<const TaskDialogConfig*>(lparam));
      break;
    case TDM_CLICK_BUTTON: ClickIfPossible(FindButton(id)); break;
    case TDM_CLICK_RADIO_BUTTON: ClickIfPossible(LastWithId(RadioButtonList, id)); break;
    case TDM_CLICK_VERIFICATION: verification_->Click(); break;
    case TDM_ENABLE_BUTTON: Enable(FindButton(id), lparam != 0); break;
    case TDM_ENABLE_RADIO_BUTTON: Enable(LastWithId(RadioButtonList, id), lparam != 0); break;
    case TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE:
      // The cast gives null for a push button, so only a command link gets a shield.
      if (auto* link = dynamic_cast<TCommandLink*>(LastWithId(CustomButtonList, id))) {
        link->SetShield(lparam ? small_shield_ : TBitmap());
        ArrangeVertically();
      }
      break;
    case TDM_SET_MARQUEE_PROGRESS_BAR: progress_bar_->SetMarquee(wparam != 0); break;
    case TDM_SET_PROGRESS_BAR_MARQUEE: SetProgressMarquee(wparam != 0, static_cast<int>(lparam)); break;
    case TDM_SET_PROGRESS_BAR_STATE: progress_bar_->SetState(ProgressStateOf(wparam)); break;
    // The low word is the least and the high word the greatest position: 0x00640000 means 0 to
    // 100.
    case TDM_SET_PROGRESS_BAR_RANGE: progress_bar_->SetRange(LOWORD(lparam), HIWORD(lparam)); break;
    case TDM_SET_PROGRESS_BAR_POS: progress_bar_->SetPosition(static_cast<int>(wparam)); break;
    case TDM_SET_ELEMENT_TEXT:
    case TDM_UPDATE_ELEMENT_TEXT: SetElementText(wparam, reinterpret_cast<const wchar_t*>(lparam)); break;
    case TDM_UPDATE_ICON: UpdateIcon(wparam, lparam); break;
    // Only the record changes here. Flags that ArrangeUpperPart reads, such as those for the
    // progress bar, show at the next arrangement.
    case TDM_SET_FLAGS: DialogConfig.dwFlags = static_cast<DWORD>(lparam); break;
    default: break;
  }
}

TButton* TBVCustomTaskDialog::FindButton(int id) const {
  // A custom button hides a common one with the same id.
  TButton* const custom = LastWithId(CustomButtonList, id);
  return custom ? custom : LastWithId(CommonButtonList, id);
}

void TBVCustomTaskDialog::Navigate(const TaskDialogConfig& config) {
  DialogConfig.Assign(config);
  // The call may come from a click on one of the page's own buttons, so these are only hidden now
  // and freed by the next Navigate. The lists are left empty, so BuildDialog has nothing of the
  // old page to free.
  FreeControls(DiscardedControls);
  const auto discard = [this](auto& list) {
    for (TControl* control : std::exchange(list, {})) {
      control->SetVisible(false);
      DiscardedControls.push_back(control);
    }
  };
  discard(CustomButtonList);
  discard(RadioButtonList);
  discard(CommonButtonList);

  const Watch<TBVCustomTaskDialog> self = this;
  // Taken before the rebuild, so that the new page is centred where the old one stood.
  const RECT old_bounds = Bounds();
  BuildDialog();
  if (!self) return;
  if (Visible()) SetBounds(KeptInside(Centered(RectSize(Bounds()), old_bounds), MonitorWorkArea()));
  DoNavigated();
}

void TBVCustomTaskDialog::SetElementText(WPARAM element, const wchar_t* text) {
  // By TaskDialogElement.
  const std::pair<THtmlLabel*, TaskDialogText> elements[] = {
      {content_, &TaskDialogConfig::pszContent},
      {expanded_information_, &TaskDialogConfig::pszExpandedInformation},
      {footer_, &TaskDialogConfig::pszFooter},
      {main_instruction_, &TaskDialogConfig::pszMainInstruction},
  };
  if (element < std::size(elements)) {
    const auto [label, field] = elements[element];
    label->SetCaption(TextAt(text));
    // Building the page would put the record's text back.
    if (!page_built_) DialogConfig.SetText(field, text);
  }
  ArrangeHorizontally();
  ArrangeVertically();
}

// After SetupProgressBar has reset marquee_started_, a first `off` is no change and is dropped; a
// later `on` passes, and the `off` after that passes too.
void TBVCustomTaskDialog::SetProgressMarquee(bool on, int interval) {
  progress_bar_->SetMarqueeInterval(interval);
  // The component sends "off" at the start of every dialog, which must not stop the marquee that the flag asks for.
  if (AssignIfChanged(marquee_started_, on) || on) progress_bar_->SetMarquee(on);
}

void TBVCustomTaskDialog::UpdateIcon(WPARAM element, LPARAM icon) {
  if (element == TDIE_ICON_MAIN) {
    // Stored in the record, from which UpdateMainIcon reads; the record's flags still decide
    // whether it is a handle or a number.
    DialogConfig.pszMainIcon = icon;
    UpdateMainIcon();
  } else if (element == TDIE_ICON_FOOTER) {
    DialogConfig.pszFooterIcon = icon;
    UpdateFooterIcon();
  }
  ArrangeHorizontally();
  // The texts may wrap differently now.
  ArrangeVertically();
}

// ---- Keys

void TBVCustomTaskDialog::LMDWideFormKeyDown(TComponent& /*sender*/, WORD& key, TShiftState shift) {
  if (shift.Has(ShiftKey::Ctrl) && (key == 'C' || key == VK_INSERT)) {
    // Another program that holds the clipboard is no reason to end the dialog.
    if (!IgnoreErrors([this] { CopyDialogText(); })) MessageBeep(MB_OK);
  }
  if (key != VK_ESCAPE) return;
  if (TButton* button = FindEscapeButton(); button && button->CanFocus()) {
    key = 0;  // the click may navigate to a page that has a Cancel button
    button->Click();
  }
}

bool TBVCustomTaskDialog::CMDialogKey(WORD key, TShiftState shift) {
  // With a control active the arrows do their usual work. Otherwise right and down select
  // forwards, left and up backwards.
  if (ActiveControl() || !IsArrowKey(key)) return TBVForm::CMDialogKey(key, shift);
  SelectNext(nullptr, key == VK_RIGHT || key == VK_DOWN);
  return true;
}

TButton* TBVCustomTaskDialog::FindEscapeButton() const {
  // The common Cancel button takes Esc by itself, and one key must not give two answers.
  if (const TButton* cancel = LastWithId(CommonButtonList, mrCancel); cancel && cancel->CanFocus()) return nullptr;
  // The first id present wins even if its button is disabled; LMDWideFormKeyDown then does
  // nothing. Custom buttons Yes and No without a Cancel give No.
  for (const int id : {mrCancel, mrAbort, mrNo}) {
    const auto found = std::ranges::find(CustomButtonList, id, &TButton::Tag);
    if (found != CustomButtonList.end()) return *found;
  }
  return CustomButtonList.size() == 1 ? LastWithId(CustomButtonList, mrOk) : nullptr;
}

void TBVCustomTaskDialog::CopyDialogText() const {
  std::wstring text =
      Concat({L"[Window Title]\r\n", Caption(), L"\r\n\r\n[Content]\r\n", main_instruction_->PlainText(), L"\r\n\r\n"});
  for (const auto* list : {&CustomButtonList, &CommonButtonList}) {
    for (const TButton* button : *list) {
      // Command links have the form as parent and are left out.
      if (button->Parent() == ButtonBar) text += Concat({L"[", button->Caption(), L"] "});
    }
  }
  SetClipboardText(text);
}

}  // namespace bv
