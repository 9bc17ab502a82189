// Colours: an RGB value, or a reference to a system colour that is resolved each time it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Win32.h"

namespace bv {

// 0x00BBGGRR, or 0x80000000 plus an index of GetSysColor.
enum class TColor : std::int32_t {};

constexpr TColor RgbColor(COLORREF rgb) { return static_cast<TColor>(rgb); }
constexpr TColor RgbColor(int red, int green, int blue) { return RgbColor(RGB(red, green, blue)); }
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index)); }
constexpr bool IsSystemColor(TColor color) { return static_cast<std::int32_t>(color) < 0; }

inline constexpr TColor clBlack = RgbColor(0x000000);
inline constexpr TColor clMaroon = RgbColor(0x000080);
inline constexpr TColor clGreen = RgbColor(0x008000);
inline constexpr TColor clOlive = RgbColor(0x008080);
inline constexpr TColor clNavy = RgbColor(0x800000);
inline constexpr TColor clPurple = RgbColor(0x800080);
inline constexpr TColor clTeal = RgbColor(0x808000);
inline constexpr TColor clGray = RgbColor(0x808080);
inline constexpr TColor clSilver = RgbColor(0xC0C0C0);
inline constexpr TColor clRed = RgbColor(0x0000FF);
inline constexpr TColor clLime = RgbColor(0x00FF00);
inline constexpr TColor clYellow = RgbColor(0x00FFFF);
inline constexpr TColor clBlue = RgbColor(0xFF0000);
inline constexpr TColor clFuchsia = RgbColor(0xFF00FF);
inline constexpr TColor clAqua = RgbColor(0xFFFF00);
inline constexpr TColor clWhite = RgbColor(0xFFFFFF);
// No colour at all: nothing is drawn with it.
inline constexpr TColor clNone = RgbColor(0x1FFFFFFF);

inline constexpr TColor clMenu = SystemColor(COLOR_MENU);
inline constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
inline constexpr TColor clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
inline constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT);
inline constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
inline constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
inline constexpr TColor cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
inline constexpr TColor cl3DLight = SystemColor(COLOR_3DLIGHT);
inline constexpr TColor clInfoText = SystemColor(COLOR_INFOTEXT);
inline constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);
inline constexpr TColor clHotLight = SystemColor(COLOR_HOTLIGHT);

// Asks GetSysColor for a system colour at every call; the result is not to be kept.
COLORREF ColorToRGB(TColor color);

// `weight` 256ths of `a` and the rest of `b`.
TColor BlendColors(TColor a, TColor b, int weight);

// The name of a standard or system colour ("clBlack"), else "$" and eight hexadecimal digits.
std::wstring ColorToString(TColor color);

// A colour name in any case, or a number; nothing for any other text.
std::optional<TColor> TryStringToColor(std::wstring_view text);

}  // namespace bv
