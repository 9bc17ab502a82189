// The dialog that stands while the program waits for something, and lets the user go on waiting or end the program.
// No message loop runs meanwhile: whoever waits calls Poll.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/forms/BVForms.h"

namespace bv {

class TBVTitle;
class TButton;
class TImage;
class TLabel;

class TBVTimeoutDLG : public TBVForm {
 public:
  // Shows the dialog and returns. A limit of 0 is none.
  void ShowWait(std::wstring_view title, std::uint32_t time_limit_ms);
  void SetMessage(std::wstring_view text);
  // Handles the dialog's own pending messages and looks at the time. Returns ExitRequested.
  bool Poll();

  bool IgnoreFocusCorrection() const override { return true; }

  // By the button, or because the time is up.
  bool ExitRequested = false;
  // By the button, Enter or Esc, or by closing the dialog. It is never reset.
  bool ContinueRequested = false;

  TBVTitle* BVTitle = nullptr;
  TImage* Image1 = nullptr;
  TLabel* LabelMeldung = nullptr;
  TButton* ButtonContinue = nullptr;
  TButton* ButtonExit = nullptr;

 protected:
  bool BuildLayout() override;

 private:
  void BuildMessagePanel();
  void BuildButtonPanel();
  void DispatchOwnMessages();

  void FormCreate();
  void ButtonContinueClick() { ContinueRequested = true; }
  void ButtonExitClick() { ExitRequested = true; }

  std::uint32_t StartTick = 0;
  std::uint32_t TimeLimit = 0;
};

}  // namespace bv
