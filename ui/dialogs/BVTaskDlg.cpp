#include "ui/dialogs/BVTaskDlg.h"

#include "platform/core/Property.h"
#include "platform/windowing/Form.h"
#include "ui/dialogs/ExecuteTaskDialog.h"

namespace bv {
namespace {

const TaskDialogButton* ArrayOrNull(const std::vector<TaskDialogButton>& array) {
  return array.empty() ? nullptr : array.data();
}

}  // namespace

TBVTaskDialog::TBVTaskDialog() {
  config_.pfCallback = TaskDialogNotify;
  config_.lpCallbackData = reinterpret_cast<LONG_PTR>(this);
  SetCommonButtons({tdcbOk});
  SetFlags({tdfEnableHyperlinks, tdfExpandFooterArea, tdfNoDefaultRadioButton});
}

void TBVTaskDialog::BeforeDestruction() {
  AbandonTaskDialogs(config_.lpCallbackData);
  TComponent::BeforeDestruction();
}

bool TBVTaskDialog::Execute() {
  if (!Owner()) return ExecuteWithParent(nullptr);
  auto* const control = dynamic_cast<TControl*>(Owner());
  if (!control) throw EInvalidCast(L"The owner of a task dialog must be a control");
  return ExecuteWithParent(control->Handle());
}

bool TBVTaskDialog::ExecuteWithParent(HWND parent_window) {
  button_array_ = Buttons.BuildButtonArray();
  radio_button_array_ = RadioButtons.BuildButtonArray();
  config_.cbSize = sizeof config_;
  config_.hwndParent = parent_window;
  config_.hInstance = nullptr;
  config_.pButtons = ArrayOrNull(button_array_);
  config_.cButtons = button_array_.size();
  config_.pRadioButtons = ArrayOrNull(radio_button_array_);
  config_.cRadioButtons = radio_button_array_.size();
  UpdateFlags();

  // While the dialog is shown, the component may be executed again, or be freed with its owner.
  const Watch<TBVTaskDialog> self = this;
  const HWND outer_dialog = dialog_window_;
  int button = 0;
  int radio_button = 0;
  bool checked = false;
  const HRESULT answer = ExecuteTaskDialogForm(&config_, &button, &radio_button, &checked);
  if (!self) return false;
  dialog_window_ = outer_dialog;
  if (answer != S_OK) return false;

  modal_result_ = button;
  radio_result_ = radio_button;
  verification_checked_ = checked;
  return modal_result_ != mrCancel;
}

void TBVTaskDialog::Assign(const TComponent& source) {
  const auto* const dialog = dynamic_cast<const TBVTaskDialog*>(&source);
  if (!dialog) {
    throw EConvertError(Concat({L"Cannot assign a ", AnsiToWide(source.ClassName()), L" to a TBVTaskDialog"}));
  }
  SetMainInstruction(dialog->MainInstruction());
  SetContent(dialog->Content());
  ProgressBar.Assign(dialog->ProgressBar);
  RadioButtons.Assign(dialog->RadioButtons);
  Buttons.Assign(dialog->Buttons);
  SetVerificationText(dialog->VerificationText());
  SetCollapsedControlText(dialog->CollapsedControlText());
  SetExpandedControlText(dialog->ExpandedControlText());
  SetFlags(dialog->Flags());
  SetCommonButtons(dialog->CommonButtons());
  SetTitle(dialog->Title());
  SetExpandedInformation(dialog->ExpandedInformation());
  SetFooterText(dialog->FooterText());
  SetMainIcon(dialog->MainIcon());
  SetCustomMainIcon(dialog->CustomMainIcon());
  SetFooterIcon(dialog->FooterIcon());
  SetCustomFooterIcon(dialog->CustomFooterIcon());
  SetWidth(dialog->Width());
}

LRESULT TBVTaskDialog::SendToDialog(UINT message, WPARAM wparam, LPARAM lparam) const {
  return dialog_window_ ? SendMessageW(dialog_window_, message, wparam, lparam) : -1;
}

// ---- Properties

const Property* TBVTaskDialog::FindProperty(std::string_view name) const {
  using T = TBVTaskDialog;
  static constexpr Property kPublished[] = {
      Publish<&T::Title, &T::SetTitle>("Title"),
      Publish<&T::MainInstruction, &T::SetMainInstruction>("MainInstruction"),
      Publish<&T::VerificationText, &T::SetVerificationText>("VerificationText"),
      Publish<&T::ExpandedInformation, &T::SetExpandedInformation>("ExpandedInformation"),
      Publish<&T::ExpandedControlText, &T::SetExpandedControlText>("ExpandedControlText"),
      Publish<&T::CollapsedControlText, &T::SetCollapsedControlText>("CollapsedControlText"),
      Publish<&T::FooterText, &T::SetFooterText>("FooterText"),
      Publish<&T::Content, &T::SetContent>("Content"),
      Publish<&T::MainIcon, &T::SetMainIcon>("MainIcon"),
      Publish<&T::FooterIcon, &T::SetFooterIcon>("FooterIcon"),
      Publish<&T::Width, &T::SetWidth>("Width"),
  };
  return LookUpProperty(kPublished, name, TComponent::FindProperty(name));
}

void TBVTaskDialog::SetMainInstruction(std::wstring_view text) {
  SetElementText(main_instruction_, &TaskDialogConfig::pszMainInstruction, TDE_MAIN_INSTRUCTION, text);
}

void TBVTaskDialog::SetContent(std::wstring_view text) {
  SetElementText(content_, &TaskDialogConfig::pszContent, TDE_CONTENT, text);
}

void TBVTaskDialog::SetExpandedInformation(std::wstring_view text) {
  SetElementText(expanded_information_, &TaskDialogConfig::pszExpandedInformation, TDE_EXPANDED_INFORMATION, text);
}

void TBVTaskDialog::SetFooterText(std::wstring_view text) {
  SetElementText(footer_text_, &TaskDialogConfig::pszFooter, TDE_FOOTER, text);
}

void TBVTaskDialog::SetTitle(std::wstring_view text) { SetText(title_, &TaskDialogConfig::pszWindowTitle, text); }

void TBVTaskDialog::SetVerificationText(std::wstring_view text) {
  SetText(verification_text_, &TaskDialogConfig::pszVerificationText, text);
}

void TBVTaskDialog::SetExpandedControlText(std::wstring_view text) {
  SetText(expanded_control_text_, &TaskDialogConfig::pszExpandedControlText, text);
}

void TBVTaskDialog::SetCollapsedControlText(std::wstring_view text) {
  SetText(collapsed_control_text_, &TaskDialogConfig::pszCollapsedControlText, text);
}

bool TBVTaskDialog::SetText(std::wstring& stored, TaskDialogText field, std::wstring_view text) {
  if (!AssignIfChanged(stored, text)) return false;
  config_.*field = PointerOrNull(stored);
  return true;
}

void TBVTaskDialog::SetElementText(std::wstring& stored, TaskDialogText field, TaskDialogElement element,
                                   std::wstring_view text) {
  if (!SetText(stored, field, text)) return;
  SendToDialog(TDM_SET_ELEMENT_TEXT, element, reinterpret_cast<LPARAM>(config_.*field));
}

void TBVTaskDialog::SetIcon(IconSetting& setting, TLMDTaskDlgIcon icon) {
  if (flags_.Has(setting.UseCustom) || !AssignIfChanged(setting.Standard, icon)) return;
  SendToDialog(TDM_UPDATE_ICON, setting.Element, StoreIcon(setting));
}

void TBVTaskDialog::SetIcon(IconSetting& setting, const TIcon& icon) {
  setting.Custom = icon;
  if (flags_.Has(setting.UseCustom)) SendToDialog(TDM_UPDATE_ICON, setting.Element, StoreIcon(setting));
}

LPARAM TBVTaskDialog::StoreIcon(const IconSetting& setting) {
  LONG_PTR& field = setting.Element == TDIE_ICON_MAIN ? config_.pszMainIcon : config_.pszFooterIcon;
  field = flags_.Has(setting.UseCustom) ? reinterpret_cast<LONG_PTR>(setting.Custom.Handle())
                                        : IconNumber(setting.Standard);
  return field;
}

void TBVTaskDialog::SetFlags(TLMDTaskDialogFlags flags) {
  const TLMDTaskDialogFlags before = std::exchange(flags_, flags);
  UpdateFlags();
  // A number must never be read as a handle, nor a handle as a number.
  for (const IconSetting* setting : {&main_icon_, &footer_icon_}) {
    if (before.Has(setting->UseCustom) == flags_.Has(setting->UseCustom)) continue;
    SendToDialog(TDM_UPDATE_ICON, setting->Element, StoreIcon(*setting));
  }
}

void TBVTaskDialog::UpdateFlags() {
  config_.dwFlags = flags_.Bits();
  SendToDialog(TDM_SET_FLAGS, 0, flags_.Bits());
}

// ---- Notifications

HRESULT WINAPI TBVTaskDialog::TaskDialogNotify(HWND window, UINT code, WPARAM wparam, LPARAM lparam, LONG_PTR data) {
  if (!data) return E_FAIL;
  TBVTaskDialog& dialog = *reinterpret_cast<TBVTaskDialog*>(data);
  dialog.dialog_window_ = window;
  switch (code) {
    case TDN_CREATED: dialog.DoCreated(); break;
    case TDN_NAVIGATED: dialog.DoNavigated(); break;
    case TDN_BUTTON_CLICKED: return dialog.DoButtonClicked(static_cast<int>(wparam)) ? S_FALSE : S_OK;
    case TDN_HYPERLINK_CLICKED: dialog.DoHyperlink(TextAt(reinterpret_cast<const wchar_t*>(lparam))); break;
    case TDN_TIMER: dialog.DoTimer(wparam); break;
    case TDN_DESTROYED: dialog.DoDestroyed(); break;
    case TDN_RADIO_BUTTON_CLICKED: dialog.DoRadioButtonClicked(static_cast<int>(wparam)); break;
    case TDN_DIALOG_CONSTRUCTED: dialog.DoDialogConstructed(); break;
    case TDN_VERIFICATION_CLICKED: dialog.DoVerificationClicked(wparam == 1); break;
    case TDN_HELP: dialog.DoHelp(); break;
    case TDN_EXPANDO_BUTTON_CLICKED: dialog.DoExpandoButtonClicked(wparam != 0); break;
    default: break;
  }
  return S_OK;
}

void TBVTaskDialog::DoCreated() {
  PushControlStates();
  Fire(OnCreated, *this);
}

void TBVTaskDialog::PushControlStates() {
  if (flags_.HasAny({tdfShowProgressBar, tdfShowMarqueeProgressBar})) ProgressBar.ApplyToDialog();
  for (int i = 0; i < Buttons.Count(); ++i) Buttons[i].UpdateState();
  for (int i = 0; i < RadioButtons.Count(); ++i) RadioButtons[i].UpdateState();
}

bool TBVTaskDialog::DoButtonClicked(int id) {
  bool no_close = false;
  for (const CommonButtonInfo& common : kCommonButtons) {
    if (common.Id != id || !CommonButtons().Has(common.Kind)) continue;
    DoCommonButtonClick(*this, common.Kind, no_close);
    return no_close;
  }
  for (int i = 0; i < Buttons.Count(); ++i) {
    if (Buttons[i].ButtonId != id) continue;
    Buttons[i].DoClick(*this, no_close);
    break;
  }
  return no_close;
}

void TBVTaskDialog::DoRadioButtonClicked(int id) {
  const Watch<TBVTaskDialog> self = this;
  for (int i = 0; self && i < RadioButtons.Count(); ++i) {
    if (RadioButtons[i].ButtonId == id) RadioButtons[i].DoClick(*this);
  }
}

}  // namespace bv
