#include "platform/graphics/Color.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

struct NamedColor {
  std::wstring_view Name;
  TColor Color;
};

constexpr NamedColor kNamedColors[] = {
    {L"clBlack", clBlack},
    {L"clMaroon", clMaroon},
    {L"clGreen", clGreen},
    {L"clOlive", clOlive},
    {L"clNavy", clNavy},
    {L"clPurple", clPurple},
    {L"clTeal", clTeal},
    {L"clGray", clGray},
    {L"clSilver", clSilver},
    {L"clRed", clRed},
    {L"clLime", clLime},
    {L"clYellow", clYellow},
    {L"clBlue", clBlue},
    {L"clFuchsia", clFuchsia},
    {L"clAqua", clAqua},
    {L"clWhite", clWhite},
    {L"clMoneyGreen", RgbColor(0xC0DCC0)},
    {L"clSkyBlue", RgbColor(0xF0CAA6)},
    {L"clCream", RgbColor(0xF0FBFF)},
    {L"clMedGray", RgbColor(0xA4A0A0)},
    {L"clNone", clNone},
    {L"clDefault", RgbColor(0x20000000)},
    {L"clScrollBar", SystemColor(COLOR_SCROLLBAR)},
    {L"clBackground", SystemColor(COLOR_BACKGROUND)},
    {L"clActiveCaption", SystemColor(COLOR_ACTIVECAPTION)},
    {L"clInactiveCaption", SystemColor(COLOR_INACTIVECAPTION)},
    {L"clMenu", clMenu},
    {L"clWindow", clWindow},
    {L"clWindowFrame", clWindowFrame},
    {L"clMenuText", clMenuText},
    {L"clWindowText", clWindowText},
    {L"clCaptionText", SystemColor(COLOR_CAPTIONTEXT)},
    {L"clActiveBorder", SystemColor(COLOR_ACTIVEBORDER)},
    {L"clInactiveBorder", SystemColor(COLOR_INACTIVEBORDER)},
    {L"clAppWorkSpace", SystemColor(COLOR_APPWORKSPACE)},
    {L"clHighlight", clHighlight},
    {L"clHighlightText", clHighlightText},
    {L"clBtnFace", clBtnFace},
    {L"clBtnShadow", clBtnShadow},
    {L"clGrayText", clGrayText},
    {L"clBtnText", clBtnText},
    {L"clInactiveCaptionText", SystemColor(COLOR_INACTIVECAPTIONTEXT)},
    {L"clBtnHighlight", clBtnHighlight},
    {L"cl3DDkShadow", cl3DDkShadow},
    {L"cl3DLight", cl3DLight},
    {L"clInfoText", clInfoText},
    {L"clInfoBk", clInfoBk},
    {L"clHotLight", clHotLight},
    {L"clGradientActiveCaption", SystemColor(COLOR_GRADIENTACTIVECAPTION)},
    {L"clGradientInactiveCaption", SystemColor(COLOR_GRADIENTINACTIVECAPTION)},
    {L"clMenuHighlight", SystemColor(COLOR_MENUHILIGHT)},
    {L"clMenuBar", SystemColor(COLOR_MENUBAR)},
};

}  // namespace

COLORREF ColorToRGB(TColor color) {
  const auto value = static_cast<COLORREF>(color);
  return IsSystemColor(color) ? GetSysColor(LOBYTE(value)) : value & RGB(255, 255, 255);
}

TColor BlendColors(TColor a, TColor b, int weight) {
  constexpr int kWhole = 256;
  const COLORREF first = ColorToRGB(a);
  const COLORREF second = ColorToRGB(b);
  const auto blend = [weight](int x, int y) { return (x * weight + y * (kWhole - weight)) / kWhole; };
  return RgbColor(blend(GetRValue(first), GetRValue(second)), blend(GetGValue(first), GetGValue(second)),
                  blend(GetBValue(first), GetBValue(second)));
}

std::wstring ColorToString(TColor color) {
  for (const NamedColor& named : kNamedColors) {
    if (named.Color == color) return std::wstring(named.Name);
  }
  return L'$' + IntToHex(static_cast<std::uint32_t>(color), 8);
}

std::optional<TColor> TryStringToColor(std::wstring_view text) {
  for (const NamedColor& named : kNamedColors) {
    if (SameText(named.Name, text)) return named.Color;
  }
  if (const std::optional<int> number = TryStrToInt(text)) return static_cast<TColor>(*number);
  return std::nullopt;
}

}  // namespace bv
