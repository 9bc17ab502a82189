// The form on which every task dialog is shown; ExecuteTaskDialogForm creates and runs it. It builds a page of ordinary
// controls from a TaskDialogConfig (BVTaskDialogTemplate.cpp), arranges them (BVTaskDialogLayout.cpp), and speaks the
// task dialog's notifications and messages (BVTaskDialogProtocol.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/HtmlLabel.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/CommandLink.h"
#include "platform/widgets/ExpandButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "platform/windowing/Timer.h"
#include "ui/dialogs/OwnedDialogConfig.h"
#include "ui/forms/BVForms.h"

namespace bv {

// A command link in the user-interface font.
class TBVCommandLinkButton : public TCommandLink {
 public:
  TBVCommandLinkButton();
};

struct TaskDialogResults {
  int Button;
  int RadioButton;
  bool VerificationChecked;
};

// The id of a button or radio button is its Tag.
class TBVCustomTaskDialog : public TBVForm {
 public:
  explicit TBVCustomTaskDialog(const TaskDialogConfig& config) { DialogConfig.Assign(config); }

  // Builds the dialog and shows it modally. An exception while it is built passes on; one while it is shown ends it
  // without results, and so does freeing it.
  std::optional<TaskDialogResults> Run();
  // Ends the dialog without another notification.
  void Abandon();
  LONG_PTR CallbackData() const { return DialogConfig.lpCallbackData; }

  bool CMDialogKey(WORD key, TShiftState shift) override;
  void LMDWideFormKeyDown(TComponent& sender, WORD& key, TShiftState shift);

 protected:
  bool BuildLayout() override;
  LRESULT WndProc(const Message& message) override;
  void Paint(TCanvas& canvas) override;
  void HandleException(const std::exception_ptr& error) noexcept override;

  virtual void DoCreated() { Notify(TDN_CREATED); }  // NOLINT(bugprone-virtual-near-miss): not the form's DoCreate
  virtual void DoNavigated() { Notify(TDN_NAVIGATED); }
  virtual void DoDialogConstructed() { Notify(TDN_DIALOG_CONSTRUCTED); }
  virtual void RadioButtonClick(TComponent& sender) { Notify(TDN_RADIO_BUTTON_CLICKED, sender.Tag); }
  virtual void ButtonClick(TComponent& sender);
  virtual void DoTimer(TComponent& sender);
  virtual void DoHyperlinkClick(TComponent& sender, const std::wstring& href);
  virtual void ExpandoClick(TComponent& sender);
  virtual void CreateRadioButtons();
  virtual void SetupProgressBar();
  virtual void UpdateContentText();
  virtual void UpdateMainInstruction();

 private:
  static constexpr DWORD kCommandLinkFlags = TDF_USE_COMMAND_LINKS | TDF_USE_COMMAND_LINKS_NO_ICON;
  static constexpr DWORD kProgressBarFlags = TDF_SHOW_PROGRESS_BAR | TDF_SHOW_MARQUEE_PROGRESS_BAR;

  enum class Outcome : std::uint8_t { Open, ButtonPressed, Closed, Failed };

  // ---- Building a page

  THtmlLabel& CreateLabel(TControl& parent);
  TPanel& CreateBar();
  void BuildDialog();
  void ApplyWindowSettings();
  // Each button goes to the left of `x`, which then is its left edge.
  void CreateCommonButtons(int& x);
  void CreateCustomButtons(int& x);
  TButton& CreatePushButton(int id, std::wstring_view caption, int& x);
  void CreateCommandLinks();
  void UpdateMainIcon();
  void UpdateFooterIcon();
  void SetupExpandoButton();
  void SetupVerificationCheckBox();
  void UpdateFooterText();
  void SetupExpandedInformation();
  // The default button, else the only one, else OK when all are common buttons. Null otherwise: Enter is then to do
  // nothing until the user has chosen a button.
  TButton* FirstActiveButton() const;

  // ---- Arranging it

  // Never narrows the form, nor makes it wider than the screen allows.
  void WidenTo(int client_width);
  void WidenForMainInstruction();
  // The buttons in ButtonBar, and the left edge of the first; `otherwise` when there is none.
  std::vector<TButton*> PushButtons() const;
  int PushButtonsLeft(int otherwise) const;
  // Keeps the push buttons right-aligned after the client width has grown from `old_width`.
  void ShiftButtons(int old_width);
  bool ExpandsInFooter() const { return expanded_information_->Parent() == ExpandedFooterBar; }
  // These go by the controls as they were built, since the flags may have changed since.
  void ArrangeHorizontally();
  void ArrangeVertically();
  // Each takes the top of its part and returns the bottom.
  int ArrangeUpperPart(int y);
  int ArrangeButtonBar(int y);
  int ArrangeFooters(int y);

  // ---- Running it

  // The low byte of the callback's answer, as a Boolean; nothing when there is no one to ask. The form may be gone
  // afterwards.
  std::optional<bool> Notify(TaskDialogNotification code, WPARAM wparam = 0, LPARAM lparam = 0);
  void End(Outcome outcome);
  void HandleDialogMessage(const Message& message);
  void Navigate(const TaskDialogConfig& config);
  void SetElementText(WPARAM element, const wchar_t* text);
  void SetProgressMarquee(bool on, int interval);
  void UpdateIcon(WPARAM element, LPARAM icon);
  TButton* FindButton(int id) const;
  // The custom button that Esc presses; null when there is none.
  TButton* FindEscapeButton() const;
  int GetSelectedRadioButton() const;
  void CopyDialogText() const;

  static constexpr int Spacing = 13;
  static constexpr int Margin = 10;
  int ContentWidth = 0;
  int Indent = Margin;  // the text column begins one margin further right

  // The form owns all controls.
  TBitmap big_shield_;
  TBitmap small_shield_;
  THtmlLabel* main_instruction_ = nullptr;
  THtmlLabel* content_ = nullptr;
  THtmlLabel* expanded_information_ = nullptr;
  TProgressBar* progress_bar_ = nullptr;
  TPanel* ButtonBar = nullptr;
  TPanel* FooterBar = nullptr;
  TPanel* ExpandedFooterBar = nullptr;
  THtmlLabel* footer_ = nullptr;
  // Push buttons are listed from right to left, command links and radio buttons from the top.
  std::vector<TButton*> CommonButtonList;
  std::vector<TButton*> CustomButtonList;
  std::vector<TRadioButton*> RadioButtonList;
  // Those of the page before, one of which may be in the middle of its click.
  std::vector<TControl*> DiscardedControls;
  TTimer* timer_ = nullptr;
  std::uint32_t StartTick = 0;
  OwnedDialogConfig DialogConfig;
  TCheckBox* verification_ = nullptr;
  TExpandButton* expando_ = nullptr;
  TImage* footer_icon_ = nullptr;
  TImage* main_icon_ = nullptr;
  int ButtonResult = 0;  // of the last click, which may have been refused

  Outcome outcome_ = Outcome::Open;
  bool page_built_ = false;
  bool marquee_started_ = false;  // by a message, not by the flag
};

// Frees the controls and empties the list.
template <class T>
void FreeControls(std::vector<T*>& controls) {
  for (T* control : std::exchange(controls, {})) control->Free();
}

}  // namespace bv
