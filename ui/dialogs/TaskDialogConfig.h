// The record that describes a task dialog, and the notifications and messages of a shown one. Layout, names and
// numbers are those of Windows' task dialog, which the headers for Windows XP do not have.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/FlagSet.h"
#include "platform/core/Win32.h"

namespace bv {

// The bits of dwFlags.
inline constexpr DWORD TDF_ENABLE_HYPERLINKS = 0x0001;  // not read: links always notify
inline constexpr DWORD TDF_USE_HICON_MAIN = 0x0002;
inline constexpr DWORD TDF_USE_HICON_FOOTER = 0x0004;
inline constexpr DWORD TDF_ALLOW_DIALOG_CANCELLATION = 0x0008;  // a close box
inline constexpr DWORD TDF_USE_COMMAND_LINKS = 0x0010;
inline constexpr DWORD TDF_USE_COMMAND_LINKS_NO_ICON = 0x0020;
inline constexpr DWORD TDF_EXPAND_FOOTER_AREA = 0x0040;
inline constexpr DWORD TDF_EXPANDED_BY_DEFAULT = 0x0080;
inline constexpr DWORD TDF_VERIFICATION_FLAG_CHECKED = 0x0100;
inline constexpr DWORD TDF_SHOW_PROGRESS_BAR = 0x0200;
inline constexpr DWORD TDF_SHOW_MARQUEE_PROGRESS_BAR = 0x0400;
inline constexpr DWORD TDF_CALLBACK_TIMER = 0x0800;
inline constexpr DWORD TDF_POSITION_RELATIVE_TO_WINDOW = 0x1000;
inline constexpr DWORD TDF_RTL_LAYOUT = 0x2000;  // not read
inline constexpr DWORD TDF_NO_DEFAULT_RADIO_BUTTON = 0x4000;
inline constexpr DWORD TDF_CAN_BE_MINIMIZED = 0x8000;

// Member n is bit n of dwCommonButtons.
enum TLMDTaskDialogCommonButton : std::uint8_t { tdcbOk, tdcbYes, tdcbNo, tdcbCancel, tdcbRetry, tdcbClose };
using TLMDTaskDialogCommonButtons = FlagSet<TLMDTaskDialogCommonButton, std::uint8_t>;

struct CommonButtonInfo {
  TLMDTaskDialogCommonButton Kind;
  int Id;  // what a click reports
  const wchar_t* Caption;
};

// As they stand in the dialog, from left to right.
inline constexpr CommonButtonInfo kCommonButtons[] = {
    {tdcbOk, 1, L"!!OK"},
    {tdcbYes, 6, L"!!&Ja"},
    {tdcbNo, 7, L"!!&Nein"},
    {tdcbCancel, 2, L"!!Abbrechen"},
    {tdcbRetry, 4, L"!!&Wiederholen"},
    {tdcbClose, 3, L"!!Schließen"},
};

enum TLMDTaskDlgIcon : std::uint8_t {
  tdiBlank,
  tdiWarning,
  tdiQuestion,
  tdiError,
  tdiInformation,
  tdiBlankAgain,
  tdiShield
};

// What stands for an icon in the record and in TDM_UPDATE_ICON. The number 0 is no icon either.
constexpr int IconNumber(TLMDTaskDlgIcon icon) { return 100 + icon; }

enum TaskDialogNotification : UINT {
  TDN_CREATED,                // a page has been built
  TDN_NAVIGATED,              // after TDN_CREATED of a further page
  TDN_BUTTON_CLICKED,         // wparam: the id. An answer other than 0 in the low byte keeps the dialog open
  TDN_HYPERLINK_CLICKED,      // lparam: the link's target
  TDN_TIMER,                  // wparam: milliseconds. An answer other than 0 in the low byte restarts the count
  TDN_DESTROYED,              // the last notification
  TDN_RADIO_BUTTON_CLICKED,   // wparam: the id
  TDN_DIALOG_CONSTRUCTED,     // a page is about to be built
  TDN_VERIFICATION_CLICKED,   // wparam: checked
  TDN_HELP,                   // F1
  TDN_EXPANDO_BUTTON_CLICKED  // wparam: expanded
};

// Those that carry a pointer must be sent, not posted.
enum TaskDialogMessage : UINT {
  TDM_NAVIGATE_PAGE = WM_USER + 101,                        // lparam: a TaskDialogConfig
  TDM_CLICK_BUTTON = WM_USER + 102,                         // id
  TDM_SET_MARQUEE_PROGRESS_BAR = WM_USER + 103,             // on
  TDM_SET_PROGRESS_BAR_STATE = WM_USER + 104,               // 1 normal, 2 error, 3 paused
  TDM_SET_PROGRESS_BAR_RANGE = WM_USER + 105,               // lparam: minimum in the low word, maximum in the high
  TDM_SET_PROGRESS_BAR_POS = WM_USER + 106,                 // position
  TDM_SET_PROGRESS_BAR_MARQUEE = WM_USER + 107,             // on, milliseconds between steps (0: the usual time)
  TDM_SET_ELEMENT_TEXT = WM_USER + 108,                     // TaskDialogElement, text
  TDM_CLICK_RADIO_BUTTON = WM_USER + 110,                   // id
  TDM_ENABLE_BUTTON = WM_USER + 111,                        // id, on
  TDM_ENABLE_RADIO_BUTTON = WM_USER + 112,                  // id, on
  TDM_CLICK_VERIFICATION = WM_USER + 113,                   // toggles
  TDM_UPDATE_ELEMENT_TEXT = WM_USER + 114,                  // as TDM_SET_ELEMENT_TEXT
  TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE = WM_USER + 115,  // id of a command link, on
  TDM_UPDATE_ICON = WM_USER + 116,                          // TaskDialogIconElement, handle or number
  TDM_SET_FLAGS = WM_USER + 130                             // our own. lparam: the new dwFlags; nothing is rebuilt
};

enum TaskDialogElement : WPARAM { TDE_CONTENT, TDE_EXPANDED_INFORMATION, TDE_FOOTER, TDE_MAIN_INSTRUCTION };
enum TaskDialogIconElement : WPARAM { TDIE_ICON_MAIN, TDIE_ICON_FOOTER };

// It must be a function of this module, and may throw: that ends the dialog with a failure.
using TaskDialogCallback = HRESULT(WINAPI*)(HWND dialog, UINT notification, WPARAM wparam, LPARAM lparam,
                                            LONG_PTR data);

struct TaskDialogButton {
  int nButtonID;
  const wchar_t* pszButtonText;
};

// A null text is not given, which hides the check box, the expand button or the footer that would show it.
struct TaskDialogConfig {
  UINT cbSize;
  HWND hwndParent;
  HINSTANCE hInstance;
  DWORD dwFlags;
  DWORD dwCommonButtons;
  const wchar_t* pszWindowTitle;
  union {
    HICON hMainIcon;       // with TDF_USE_HICON_MAIN
    LONG_PTR pszMainIcon;  // otherwise: an IconNumber
  };
  const wchar_t* pszMainInstruction;
  const wchar_t* pszContent;
  UINT cButtons;
  const TaskDialogButton* pButtons;
  int nDefaultButton;
  UINT cRadioButtons;
  const TaskDialogButton* pRadioButtons;
  int nDefaultRadioButton;
  const wchar_t* pszVerificationText;
  const wchar_t* pszExpandedInformation;
  const wchar_t* pszExpandedControlText;
  const wchar_t* pszCollapsedControlText;
  union {
    HICON hFooterIcon;       // with TDF_USE_HICON_FOOTER
    LONG_PTR pszFooterIcon;  // otherwise: an IconNumber
  };
  const wchar_t* pszFooter;
  TaskDialogCallback pfCallback;
  LONG_PTR lpCallbackData;
  UINT cxWidth;  // the outer width in pixels, unless 0
};

// One of the record's texts.
using TaskDialogText = const wchar_t* TaskDialogConfig::*;

static_assert(sizeof(TaskDialogButton) == 8 && offsetof(TaskDialogButton, pszButtonText) == 4);
static_assert(sizeof(TaskDialogConfig) == 96);
static_assert(offsetof(TaskDialogConfig, cbSize) == 0);
static_assert(offsetof(TaskDialogConfig, hwndParent) == 4);
static_assert(offsetof(TaskDialogConfig, hInstance) == 8);
static_assert(offsetof(TaskDialogConfig, dwFlags) == 12);
static_assert(offsetof(TaskDialogConfig, dwCommonButtons) == 16);
static_assert(offsetof(TaskDialogConfig, pszWindowTitle) == 20);
static_assert(offsetof(TaskDialogConfig, hMainIcon) == 24);
static_assert(offsetof(TaskDialogConfig, pszMainInstruction) == 28);
static_assert(offsetof(TaskDialogConfig, pszContent) == 32);
static_assert(offsetof(TaskDialogConfig, cButtons) == 36);
static_assert(offsetof(TaskDialogConfig, pButtons) == 40);
static_assert(offsetof(TaskDialogConfig, nDefaultButton) == 44);
static_assert(offsetof(TaskDialogConfig, cRadioButtons) == 48);
static_assert(offsetof(TaskDialogConfig, pRadioButtons) == 52);
static_assert(offsetof(TaskDialogConfig, nDefaultRadioButton) == 56);
static_assert(offsetof(TaskDialogConfig, pszVerificationText) == 60);
static_assert(offsetof(TaskDialogConfig, pszExpandedInformation) == 64);
static_assert(offsetof(TaskDialogConfig, pszExpandedControlText) == 68);
static_assert(offsetof(TaskDialogConfig, pszCollapsedControlText) == 72);
static_assert(offsetof(TaskDialogConfig, hFooterIcon) == 76);
static_assert(offsetof(TaskDialogConfig, pszFooter) == 80);
static_assert(offsetof(TaskDialogConfig, pfCallback) == 84);
static_assert(offsetof(TaskDialogConfig, lpCallbackData) == 88);
static_assert(offsetof(TaskDialogConfig, cxWidth) == 92);

}  // namespace bv
