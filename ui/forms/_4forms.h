// Small operations on forms, controls and windows, and the font of the user interface.
#pragma once

#include <string>
#include <string_view>

#include "platform/windowing/Form.h"

namespace bv {

// Starting chooses the font and has hints stay until the mouse leaves.
void StartFormHelpers();
void EndFormHelpers();

// ---- Font and title

std::wstring GetUIFontName();

// The title on the task bar.
std::wstring GetApplicationTitle();
void SetApplicationTitle(std::wstring_view title);
// For showing progress; the title is put back when the application is restored.
void SetTitleIfMinimized(std::wstring_view title);

// ---- Controls and forms

// Whether the control and all its parents are visible; false for null.
bool IsReallyVisible(const TControl* control);
// Focuses a form that is really visible. Errors are ignored.
void SafeSetFocus(TForm* form);
// Whether the focus is on the control's window or on any window below it, whoever made that.
bool HasFocusInside(TControl& control);

// Gives all controls below `parent` the tab order in which they are read: row by row, from the left.
void SortTabOrderByPosition(TControl& parent);

// Paints what is pending of a component, its children and all that it owns.
void UpdateAll(TComponent& component);
void UpdateMainForm();

// The caption of a TBVForm without a " - " and the name of an existing file after it; the text of any other control;
// empty for null.
std::wstring GetCaptionWithoutFile(const TControl* control);

// The first visible form that stays on top; null when there is none.
TForm* FindStayOnTopForm();

// ---- Windows and monitors

// On the monitor that the form is on, but never at a negative position.
void CenterFormOnWorkArea(TForm& form);
// Reads the list of monitors again when their number has changed or `monitor` is not in it.
void RefreshMonitors(int monitor);
// Keeps size and z-order. Nothing happens when `monitor`, which must not be negative, does not exist.
void CenterWindowOnMonitor(HWND window, int monitor);
// Brings `window` to the top when `other` lies above it. Either may be null.
void BringToTopIfCovered(HWND window, HWND other);

// The position of the mouse; the last one known while Windows refuses to tell.
POINT GetCursorPosCached();

}  // namespace bv
