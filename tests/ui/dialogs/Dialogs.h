// What the tests of task dialogs share: finding a shown dialog's controls, and running one from a record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"
#include "ui/dialogs/ExecuteTaskDialog.h"

namespace bv::test {

using User = std::function<void(TForm&)>;

bool IsShown(const TControl& control);
bool HasEnded(const TForm& form);

// The shown control of that class with that caption.
template <class T = TButton>
T& Shown(TForm& form, std::wstring_view caption) {
  for (T* control : ControlsOf<T>(form)) {
    if (IsShown(*control) && control->Caption() == caption) return *control;
  }
  throw std::runtime_error("not shown: " + WideToAnsi(caption));
}

// The captions of the shown push buttons from left to right, with "|" between them.
std::wstring ButtonRow(TForm& form);

// Fails the test when a shown control overlaps another or reaches out of its parent.
void CheckNothingOverlaps(TControl& parent);

LRESULT SendTo(TForm& form, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
LRESULT SendTo(TForm& form, UINT message, WPARAM wparam, const void* pointer);

// A record with an OK button, whose callback keeps a log.
struct RecordedDialog {
  RecordedDialog();
  void SetButtons(std::vector<TaskDialogButton> buttons);
  void SetRadioButtons(std::vector<TaskDialogButton> buttons);
  // Without a user the dialog must end by itself.
  HRESULT Run(const User& user = {});

  TaskDialogConfig Config{};
  std::function<HRESULT(HWND dialog, UINT code, WPARAM wparam)> Answer;
  // "code", "code:wparam" or "3:link" and a blank, for all but the timer's notifications.
  std::wstring Log;
  int Button = -1;
  int RadioButton = -1;
  bool Checked = false;

 private:
  static HRESULT WINAPI Callback(HWND dialog, UINT code, WPARAM wparam, LPARAM lparam, LONG_PTR data);

  std::vector<TaskDialogButton> buttons_;
  std::vector<TaskDialogButton> radio_buttons_;
};

}  // namespace bv::test
