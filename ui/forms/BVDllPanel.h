// Hosts a window of another library in a panel, so that the keyboard crosses the border as if it were not there.
#pragma once

#include <vector>

#include "platform/widgets/Panel.h"
#include "ui/forms/BVForms.h"

namespace bv {

// The messages between the hosted window and its panel. The answer is 0 unless one is named.

// To the panel, for its OnDllMessage.
inline constexpr UINT kDllEventMessage = WM_USER + 0xEA;
// Either way: which of the receiver's controls does the DllControl in WParam mean? The answer is its window, or 0.
inline constexpr UINT kDllNextControlMessage = WM_USER + 0xEB;
// To the panel: the mouse is active in the hosted window.
inline constexpr UINT kDllMouseIdleMessage = WM_USER + 0xEC;
// To the panel: take the width and height in the low and high word of LParam.
inline constexpr UINT kDllResizeMessage = WM_USER + 0xED;
// To the panel: click the form's default button. Posted to the hosted window: Enter was pressed inside it.
inline constexpr UINT kDllDefaultButtonMessage = WM_USER + 0xEE;

enum class DllControl : WPARAM { First, Last, Next, Previous };

// The hosted window is the panel's first child window.
class TDLLPanel : public TPanel {
 public:
  // A tab stop without a bevel.
  TDLLPanel();

  std::function<void(TComponent& sender, WPARAM wparam, LPARAM lparam)> OnDllMessage;
  // A change of `value` does not reach the hosted window.
  std::function<void(TComponent& sender, bool& value)> OnDllMouseIdle;

 protected:
  LRESULT WndProc(const Message& message) override;

 private:
  void WMDllEvent(const Message& message);
  HWND WMDllNextControl(const Message& message);
  void WMDllMouseIdle(const Message& message);
  void WMDllResize(const Message& message);
  void WMDllDefaultButton();
};

// A form on which Tab leads into, through and out of hosted windows, and Enter and the arrows are theirs.
class TBVFormWithDLLSupport : public TBVForm {
 public:
  // As FindNextControl, but null in place of wrapping around.
  TControl* FindNextControlNoWrap(const TControl* start, bool forward, bool check_tab_stop, bool check_parent) const;
  // The panel below `parent` that has the focus on or inside it; null when there is none.
  static TDLLPanel* FindFocusedDllPanel(const TControl& parent);
  // The tab stops at any depth inside the hosted window that can take the focus: they and every window up to the panel
  // are visible and enabled.
  static std::vector<HWND> ListDllTabWindows(TDLLPanel& panel);

  // Focuses the control that the hosted window names as its next. Returns false when that is none of its tab stops, or
  // the focus did not move into it, unless it is the control that has the focus.
  bool FocusNextInDll(TDLLPanel& panel, bool backwards);
  // Focuses the hosted window's first control, or its last.
  void FocusFirstInDll(TDLLPanel& panel, bool backwards);
  static void PostEnterToDll(TDLLPanel& panel);

  bool CMDialogKey(WORD key, TShiftState shift) override;

 protected:
  LRESULT WndProc(const Message& message) override;

 private:
  LRESULT WMActivate(const Message& message);
  void TabFromDll(TDLLPanel& panel, bool backwards);
  void EnterFocusedDllPanel(bool backwards);
  // Focuses `window` and remembers it. Returns the window that had the focus, or null when `window` refused it or no
  // window had the focus.
  HWND FocusDllWindow(HWND window);

  // Gets the focus back when the form is activated; null while the focus is with the form's own controls.
  HWND LastDllFocusWindow = nullptr;
};

}  // namespace bv
