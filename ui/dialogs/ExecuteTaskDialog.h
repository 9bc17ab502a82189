// Runs a task dialog from its record, on the system's own form.
#pragma once

#include "ui/dialogs/TaskDialogConfig.h"

namespace bv {

// Shows the dialog modally and writes the id of the button that ended it (0 when none did), the id of the checked radio
// button (0 when there is none) and the state of the check box. The record is read once, at the start.
//
// Answers S_OK, or E_OUTOFMEMORY when an exception ended the dialog, be it one of the callback. The exception is not
// shown, and the results stay as they were.
HRESULT WINAPI ExecuteTaskDialogForm(const TaskDialogConfig* config, int* button, int* radio_button,
                                     bool* verification_checked) noexcept;

// Ends every running task dialog whose record has this lpCallbackData, without calling its callback again.
void AbandonTaskDialogs(LONG_PTR callback_data);

}  // namespace bv
