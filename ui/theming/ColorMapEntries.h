// The colours that a colour map can set: Windows' system colours, and from index 31 on the library's own.
#pragma once

#include <string_view>

#include "platform/core/Win32.h"

namespace bv {

struct ColorMapEntry {
  int Index;               // as for GetSysColor and SystemColor
  std::wstring_view Name;  // the key in the colour map
  COLORREF Default = 0;    // 0 stands for the colour that the system reports
};

inline constexpr ColorMapEntry ColorMapEntries[] = {
    {0, L"COLOR_SCROLLBAR"},
    {1, L"COLOR_BACKGROUND"},
    {2, L"COLOR_ACTIVECAPTION"},
    {3, L"COLOR_INACTIVECAPTION"},
    {4, L"COLOR_MENU"},
    {5, L"COLOR_WINDOW"},
    {6, L"COLOR_WINDOWFRAME"},
    {7, L"COLOR_MENUTEXT"},
    {8, L"COLOR_WINDOWTEXT"},
    {9, L"COLOR_CAPTIONTEXT"},
    {10, L"COLOR_ACTIVEBORDER"},
    {11, L"COLOR_INACTIVEBORDER"},
    {12, L"COLOR_APPWORKSPACE"},
    {13, L"COLOR_HIGHLIGHT"},
    {14, L"COLOR_HIGHLIGHTTEXT"},
    {15, L"COLOR_BTNFACE"},
    {16, L"COLOR_BTNSHADOW"},
    {17, L"COLOR_GRAYTEXT"},
    {18, L"COLOR_BTNTEXT"},
    {19, L"COLOR_INACTIVECAPTIONTEXT"},
    {20, L"COLOR_BTNHIGHLIGHT"},
    {21, L"COLOR_3DDKSHADOW"},
    {22, L"COLOR_3DLIGHT"},
    {23, L"COLOR_INFOTEXT"},
    {24, L"COLOR_INFOBK"},
    {25, L"-NOT USED-"},
    {26, L"COLOR_HOTLIGHT"},
    {27, L"COLOR_GRADIENTACTIVECAPTION"},
    {28, L"COLOR_GRADIENTINACTIVECAPTION"},
    {29, L"COLOR_MENUHILIGHT"},
    {30, L"COLOR_MENUBAR"},
    {31, L"COLOR_THEMEMAIN", 0x713800},
    {32, L"COLOR_THEMEMAINTEXT", 0xFFFFFF},
    {33, L"COLOR_HIGHLIGHT2", 0x74E7F9},
    {34, L"COLOR_HIGHLIGHT2TEXT"},
    {35, L"COLOR_EDITCTRLHIGHLIGHT", 0x0000FF},
    {36, L"COLOR_ERRORINDICATION", 0x0000FF},
    {37, L"COLOR_HOTLIGHT2", 0x74E7F9},
    {38, L"COLOR_HOTLIGHT2TEXT", 0x0000FF},
};

}  // namespace bv
