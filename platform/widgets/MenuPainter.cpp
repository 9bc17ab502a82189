#include "platform/widgets/MenuPainter.h"

#include <algorithm>

#include "platform/widgets/Glyphs.h"
#include "platform/widgets/MenuItem.h"

namespace bv {
namespace {

constexpr int kStripWidth = 24;
constexpr int kMarkSize = 12;
constexpr int kTextGap = 7;
constexpr int kTextMargin = 3;
constexpr int kSeparatorHeight = 5;
// The share of the highlight colour in the pale selection, in 256ths.
constexpr int kSelectionTint = 72;

RECT StripOf(const RECT& entry) { return {entry.left, entry.top, entry.left + ScalePixels(kStripWidth), entry.bottom}; }

void DrawShadedStrip(TCanvas& canvas, const RECT& strip) {
  const int width = RectWidth(strip);
  for (int x = 0; x < width; ++x) {
    canvas.Fill(RectAt({strip.left + x, strip.top}, {1, RectHeight(strip)}),
                BlendColors(cl3DLight, clWindow, 256 * (x + 1) / width));
  }
}

}  // namespace

TColor MenuPainter::BarColor() {
  BOOL flat = FALSE;
  SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0);
  return flat ? SystemColor(COLOR_MENUBAR) : clMenu;
}

SIZE MenuPainter::Measure() const {
  if (Item.IsSeparator()) return {0, ScalePixels(kSeparatorHeight)};
  // Windows adds the room around an entry of the bar, and that for the arrow of a submenu.
  const SIZE text = MeasuringCanvas(Font).MeasureString(Item.Caption(), 0, DT_SINGLELINE);
  if (OnBar) return text;
  return {ScalePixels(kStripWidth + 2 * kTextGap) + text.cx,
          std::max<LONG>(text.cy, ScalePixels(kMarkSize)) + 2 * ScalePixels(kTextMargin)};
}

void MenuPainter::Draw(TCanvas& canvas, const RECT& rect, UINT state) const {
  const bool office = Style == MenuDrawStyle::Office2003;
  canvas.Fill(rect, OnBar ? BarColor() : office ? clWindow : clMenu);
  RECT text = rect;
  if (!OnBar) {
    if (office) DrawShadedStrip(canvas, StripOf(rect));
    text.left = StripOf(rect).right + ScalePixels(kTextGap);
  }
  if (Item.IsSeparator()) {
    const int y = (rect.top + rect.bottom) / 2;
    return canvas.Line({office ? text.left : rect.left, y}, {rect.right, y}, clBtnShadow);
  }

  const bool selected = state & (ODS_SELECTED | ODS_HOTLIGHT);
  if (selected) {
    canvas.Fill(rect, office ? BlendColors(clHighlight, clWindow, kSelectionTint) : clHighlight);
    canvas.Frame(rect, clHighlight);
  }
  const TColor ink = !Item.Enabled() ? clGrayText : selected && !office ? clHighlightText : Font.Color();
  if (Item.Checked() && !OnBar) {
    const int size = ScalePixels(kMarkSize);
    DrawGlyph(canvas, GlyphShape::CheckMark, TopLeft(Centered({size, size}, StripOf(rect))), size, ink);
  }
  canvas.SetFont(Font);
  canvas.SetTextColor(ink);
  canvas.DrawString(Item.Caption(), text,
                    DT_SINGLELINE | DT_VCENTER | (OnBar ? DT_CENTER : 0) | (state & ODS_NOACCEL ? DT_HIDEPREFIX : 0));
}

}  // namespace bv
