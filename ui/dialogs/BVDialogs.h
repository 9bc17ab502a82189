// The message boxes. Each is a task dialog that is as wide as the longest line of its text. The result is the modal
// result of the pressed button (mrOk, mrYes, ...), or 0 when the box ended without one.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/FlagSet.h"
#include "platform/core/StringList.h"

namespace bv {

class TControl;

// Chooses the icon; mtCustom has none.
enum TMessageBoxType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// In the order in which they stand, from left to right. mbHelp is never shown.
enum TMessageBoxButton : std::uint8_t {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp
};
using TMessageBoxButtons = FlagSet<TMessageBoxButton>;

struct MessageBoxResult {
  int Button = 0;
  bool VerificationChecked = false;
};

// The main form's caption without a file name, with each "&" doubled; without such a form the application's title.
std::wstring GetMessageBoxTitle();

// A box over the form of `owner`, or in the middle of the screen for null. `captions` replace those of the shown
// buttons from left to right, where they are not empty. A `verification_text` adds a check box.
//
// Enter presses `default_button`; Esc presses the cancel, else the abort, else the no button, or a lone OK button.
MessageBoxResult TaskMessageDlg(TControl* owner, std::wstring_view title, int help_context, std::wstring_view text,
                                TMessageBoxType type, TMessageBoxButtons buttons, TMessageBoxButton default_button,
                                const TWideStringList& captions, std::wstring_view verification_text);

// With the title from GetMessageBoxTitle and the standard captions.
MessageBoxResult MessageDlgFull(std::wstring_view text, TMessageBoxType type, TMessageBoxButtons buttons,
                                int help_context, TMessageBoxButton default_button, std::wstring_view verification_text,
                                TControl* owner);

// With OK as the default button, and without a check box or an owner.
int MessageDlgSimple(std::wstring_view text, TMessageBoxType type, TMessageBoxButtons buttons);

void ShowErrorMessage(std::wstring_view text);
void ShowExceptionMessage(const std::exception& error);

}  // namespace bv
