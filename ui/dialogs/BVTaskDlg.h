// The component through which the system asks and informs: set its properties, call Execute, read the results.
//
//   const auto dialog = CreateScoped<TBVTaskDialog>(&form);
//   dialog->SetMainInstruction(L"Katalog schließen?");
//   dialog->SetCommonButtons({tdcbYes, tdcbNo});
//   if (dialog->Execute() && dialog->ModalResult() == mrYes) ...
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FlagSet.h"
#include "platform/graphics/Icon.h"
#include "ui/dialogs/BVTaskDlgControls.h"
#include "ui/dialogs/TaskDialogConfig.h"

namespace bv {

// Member n is bit n of the record's dwFlags.
enum TLMDTaskDialogFlag : std::uint8_t {
  tdfEnableHyperlinks,
  tdfUseHiconMain,
  tdfUseHiconFooter,
  tdfAllowDialogCancellation,
  tdfUseCommandLinks,
  tdfUseCommandLinksNoIcon,
  tdfExpandFooterArea,
  tdfExpandedByDefault,
  tdfVerificationFlagChecked,
  tdfShowProgressBar,
  tdfShowMarqueeProgressBar,
  tdfCallbackTimer,
  tdfPositionRelativeToWindow,
  tdfRtlLayout,
  tdfNoDefaultRadioButton,
  tdfCanBeMinimized
};
using TLMDTaskDialogFlags = FlagSet<TLMDTaskDialogFlag, std::uint16_t>;

using TLMDOnTaskDialogHyperlink = std::function<void(TComponent& sender, std::wstring_view href)>;
using TLMDOnTaskDialogTimer = std::function<void(TComponent& sender, std::uint32_t tick_count)>;
using TLMDOnTaskDialogChecked = std::function<void(TComponent& sender, bool state)>;
using TLMDOnTaskDialogCommonButtonClick =
    std::function<void(TComponent& sender, TLMDTaskDialogCommonButton button, bool& no_close_dialog)>;

class TBVTaskDialog : public TComponent {
 public:
  TBVTaskDialog();

  // Shows the dialog modally. The answer is false when it was ended by the button with the id of Cancel, or by an
  // exception, be it one of an event; the results are then not written. Execute takes the owner's window as the
  // parent, and throws EInvalidCast when there is an owner that is no control.
  bool Execute();
  bool ExecuteWithParent(HWND parent_window);

  // The results of the last run. An id is 0 when there was no such button.
  int ModalResult() const { return modal_result_; }
  int RadioResult() const { return radio_result_; }
  bool VerificationChecked() const { return verification_checked_; }

  // Copies the properties, but not the component's events. Throws EConvertError for a source of another class.
  void Assign(const TComponent& source);

  // Null unless the dialog is shown.
  HWND DialogWindow() const { return dialog_window_; }
  const TaskDialogConfig& DialogConfig() const { return config_; }
  // The shown dialog's answer; -1 when none is shown.
  LRESULT SendToDialog(UINT message, WPARAM wparam, LPARAM lparam) const;

  // ---- Texts that a shown dialog takes over at once. They are HTML.

  const std::wstring& MainInstruction() const { return main_instruction_; }
  void SetMainInstruction(std::wstring_view text);
  const std::wstring& Content() const { return content_; }
  void SetContent(std::wstring_view text);
  // Without it there is no expand button.
  const std::wstring& ExpandedInformation() const { return expanded_information_; }
  void SetExpandedInformation(std::wstring_view text);
  // Without it there is no footer.
  const std::wstring& FooterText() const { return footer_text_; }
  void SetFooterText(std::wstring_view text);

  // ---- Texts that are read when the dialog is executed

  const std::wstring& Title() const { return title_; }
  void SetTitle(std::wstring_view text);
  // Without it there is no check box.
  const std::wstring& VerificationText() const { return verification_text_; }
  void SetVerificationText(std::wstring_view text);
  const std::wstring& ExpandedControlText() const { return expanded_control_text_; }
  void SetExpandedControlText(std::wstring_view text);
  const std::wstring& CollapsedControlText() const { return collapsed_control_text_; }
  void SetCollapsedControlText(std::wstring_view text);

  // ---- Icons. With tdfUseHiconMain or tdfUseHiconFooter the custom icon is shown and the other cannot be set.

  TLMDTaskDlgIcon MainIcon() const { return main_icon_.Standard; }
  void SetMainIcon(TLMDTaskDlgIcon icon) { SetIcon(main_icon_, icon); }
  const TIcon& CustomMainIcon() const { return main_icon_.Custom; }
  void SetCustomMainIcon(const TIcon& icon) { SetIcon(main_icon_, icon); }
  TLMDTaskDlgIcon FooterIcon() const { return footer_icon_.Standard; }
  void SetFooterIcon(TLMDTaskDlgIcon icon) { SetIcon(footer_icon_, icon); }
  const TIcon& CustomFooterIcon() const { return footer_icon_.Custom; }
  void SetCustomFooterIcon(const TIcon& icon) { SetIcon(footer_icon_, icon); }

  // ---- The rest

  TLMDTaskDialogFlags Flags() const { return flags_; }
  void SetFlags(TLMDTaskDialogFlags flags);
  TLMDTaskDialogCommonButtons CommonButtons() const {
    return TLMDTaskDialogCommonButtons::FromBits(config_.dwCommonButtons);
  }
  void SetCommonButtons(TLMDTaskDialogCommonButtons buttons) { config_.dwCommonButtons = buttons.Bits(); }
  // The least outer width in pixels; 0 is the standard width.
  int Width() const { return static_cast<int>(config_.cxWidth); }
  void SetWidth(int width) { config_.cxWidth = static_cast<UINT>(width); }

  TBVTaskProgressBar ProgressBar{*this};
  TBVTaskDlgButtons<TBVTaskDlgRadioButton> RadioButtons{*this};
  TBVTaskDlgButtons<TBVTaskDlgButton> Buttons{*this};

  TNotifyEvent OnCreated;
  TNotifyEvent OnHelp;
  TNotifyEvent OnNavigated;
  TNotifyEvent OnDestroyed;
  TNotifyEvent OnDialogConstructed;
  TLMDOnTaskDialogHyperlink OnHyperlink;
  // With tdfCallbackTimer: the milliseconds since the dialog was shown.
  TLMDOnTaskDialogTimer OnTimer;
  TLMDOnTaskDialogChecked OnVerificationClicked;
  TLMDOnTaskDialogChecked OnExpandoButtonClicked;
  TLMDOnTaskDialogCommonButtonClick OnCommonButtonClick;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  // A dialog that is still shown ends without further events.
  void BeforeDestruction() override;

  // The answer true keeps the dialog open.
  virtual bool DoButtonClicked(int id);
  virtual void DoCreated();
  virtual void DoRadioButtonClicked(int id);
  virtual void DoHyperlink(std::wstring_view href) { Fire(OnHyperlink, *this, href); }
  virtual void DoNavigated() { Fire(OnNavigated, *this); }
  virtual void DoTimer(std::uint32_t milliseconds) { Fire(OnTimer, *this, milliseconds); }
  virtual void DoDestroyed() { Fire(OnDestroyed, *this); }
  virtual void DoDialogConstructed() { Fire(OnDialogConstructed, *this); }
  virtual void DoVerificationClicked(bool state) { Fire(OnVerificationClicked, *this, state); }
  virtual void DoHelp() { Fire(OnHelp, *this); }
  virtual void DoExpandoButtonClicked(bool state) { Fire(OnExpandoButtonClicked, *this, state); }
  virtual void DoCommonButtonClick(TComponent& sender, TLMDTaskDialogCommonButton button, bool& no_close) {
    Fire(OnCommonButtonClick, sender, button, no_close);
  }

 private:
  friend class TBVTaskDlgBaseButton;

  struct IconSetting {
    TaskDialogIconElement Element;
    TLMDTaskDialogFlag UseCustom;
    TLMDTaskDlgIcon Standard = tdiBlank;
    TIcon Custom;
  };

  static HRESULT WINAPI TaskDialogNotify(HWND window, UINT code, WPARAM wparam, LPARAM lparam, LONG_PTR data);

  void UpdateFlags();
  void PushControlStates();
  // Returns whether the text changed.
  bool SetText(std::wstring& stored, TaskDialogText field, std::wstring_view text);
  void SetElementText(std::wstring& stored, TaskDialogText field, TaskDialogElement element, std::wstring_view text);
  void SetIcon(IconSetting& setting, TLMDTaskDlgIcon icon);
  void SetIcon(IconSetting& setting, const TIcon& icon);
  // Writes the handle or the number into the record, as the flags say, and returns it.
  LPARAM StoreIcon(const IconSetting& setting);

  HWND dialog_window_ = nullptr;
  TaskDialogConfig config_{};
  std::vector<TaskDialogButton> button_array_;
  std::vector<TaskDialogButton> radio_button_array_;
  TLMDTaskDialogFlags flags_;
  IconSetting main_icon_{TDIE_ICON_MAIN, tdfUseHiconMain};
  IconSetting footer_icon_{TDIE_ICON_FOOTER, tdfUseHiconFooter};
  int radio_result_ = 0;
  int modal_result_ = 0;
  bool verification_checked_ = false;
  std::wstring collapsed_control_text_;
  std::wstring verification_text_;
  std::wstring footer_text_;
  std::wstring expanded_information_;
  std::wstring title_;
  std::wstring expanded_control_text_;
  std::wstring main_instruction_;
  std::wstring content_;
};

}  // namespace bv
