/*
 * Sizes and paints tool buttons, with a drawing of its own for the marker style and the base
 * class's for the others. The bar hands its style to its buttons, sets the visual styles to match
 * and then lays the buttons out again, since their requested height depends on the style. In the
 * marker style the lowest pixels of a button are kept for the triangle, and the frame, glyph and
 * caption are all placed with that strip left out. A button that is down shifts its glyph by one
 * pixel and gets the marker colour.
 */
#include "ui/controls/BVToolBar.h"

#include "foundation/UnicodeHelper.h"
#include "foundation/_4System.h"
#include "foundation/_4string.h"
#include "platform/core/Property.h"
#include "ui/controls/MixedTextMeasure.h"

namespace bv {
namespace {

constexpr int kToolBarHeight = 60;
constexpr SIZE kButtonOffset{2, 1};
constexpr TGradient kBackground{.StartColor = clWindow, .EndColor = clBtnFace, .Steps = 32};

// The marker style, in pixels of the screen. The triangle hangs below the button's face.
constexpr int kArrowSize = 6;
// The coloured strip at the foot of the face, used with the glyph on the left.
constexpr int kBarHeight = 3;
constexpr int kBandPadding = 2;
// Both the space before the glyph and the space between glyph and caption.
constexpr int kGlyphIndent = 4;
constexpr int kDividerInset = 2;
// What a button grows by, with the glyph on the left and anywhere else.
constexpr int kExtraHeightSideBySide = 11;
constexpr int kExtraHeightStacked = 8;

constexpr int kWhollyGray = 255;

}  // namespace

// System colours such as clBtnShadow are turned into real channel values first. The sums are made
// as int, so they don't overflow a byte: 160 and 255 give 207.
TColor MixColors(TColor a, TColor b) {
  const COLORREF x = ColorToRGB(a);
  const COLORREF y = ColorToRGB(b);
  return RgbColor((GetRValue(x) + GetRValue(y)) / 2, (GetGValue(x) + GetGValue(y)) / 2,
                  (GetBValue(x) + GetBValue(y)) / 2);
}

// ---- The button

void TBVToolButton::SetButtonStyle(TBVToolbarStyleType style) {
  if (AssignIfChanged(button_style_, style)) ContentChanged();
}

// Only the height grows, and only for tstMarker: a base height of 22 becomes 33 with the glyph on
// the left and 30 otherwise.
SIZE TBVToolButton::RequestSize() const {
  SIZE size = TToolButton::RequestSize();
  if (button_style_ == tstMarker)
    size.cy += GlyphLayout() == blGlyphLeft ? kExtraHeightSideBySide : kExtraHeightStacked;
  return size;
}

// The marker style has drawings for plain buttons and dividers. Its other button types, and
// tstSmall as well as tstWindows, go to the base class.
void TBVToolButton::Paint(TCanvas& canvas) {
  if (button_style_ == tstMarker && ButtonType() == ebtButton) return MarkerPaint(canvas);
  if (button_style_ == tstMarker && ButtonType() == ebtDivider) return DividerPaint(canvas);
  SetUseXPThemes(true);
  SetTransparent(true);
  TToolButton::Paint(canvas);
}

void TBVToolButton::DividerPaint(TCanvas& canvas) const {
  const int x = ClientWidth() / 2;
  canvas.Line({x, kDividerInset}, {x, ClientHeight() - kDividerInset}, clBtnShadow);
}

void TBVToolButton::MarkerPaint(TCanvas& canvas) const {
  // The frame stops above the strip for the triangle: in a button 60 high it ends at 54.
  const RECT frame{0, 0, ClientWidth(), ClientHeight() - kArrowSize};
  const RECT face = Shrunk(frame, 1, 1);
  if (Down() || IsHot()) {
    // Filling the frame and then the smaller face over it leaves a border in the shadow colour.
    canvas.Fill(frame, clBtnShadow);
    canvas.Fill(face, clWindow);
    const TColor edge = MixColors(clBtnShadow, clWindow);
    canvas.Line(TopLeft(face), {face.left, face.bottom}, edge);
    canvas.Line(TopLeft(face), {face.right, face.top}, edge);
  }

  // An ampersand marks the access key and takes no room of its own, so it is left out of the
  // measurement.
  const SIZE caption = MultiLineTextExtent(canvas, WideReplaceAll(Caption(), L"&", L""));
  if (GlyphLayout() == blGlyphLeft) PaintSideBySide(canvas, face, caption);
  if (GlyphLayout() == blGlyphTop) PaintStacked(canvas, face, caption);
  if (Down()) DrawMarkerArrow(canvas, ClientRect());
  // Last, or the fills of the bar or band would cover it.
  if (ShowsFocus()) canvas.FocusRect(face);
}

void TBVToolButton::PaintSideBySide(TCanvas& canvas, const RECT& face, SIZE caption) const {
  const int shift = Down() ? 1 : 0;
  const SIZE glyph = GlyphSize();
  // Centred in what the triangle and the bar leave over: with a height of 60 and a glyph of 24,
  // (60 - 24 - 6 - 3) / 2 gives 13, and 14 when the button is down.
  DrawGlyph(canvas, {kGlyphIndent + shift, (ClientHeight() - glyph.cy - kArrowSize - kBarHeight) / 2 + shift});
  if (Down()) canvas.Fill({face.left, face.bottom - kBarHeight, face.right, face.bottom}, MarkerColor());

  RECT text = face;
  // Without a glyph the caption is centred. Beside a glyph 24 wide it begins at 4 + 24 + 4 = 32.
  text.left = Source() == GlyphSource::None ? (ClientWidth() - caption.cx) / 2 : kGlyphIndent + glyph.cx + kGlyphIndent;
  text.top += (RectHeight(face) - caption.cy) / 2;
  text = Moved(text, shift, shift);
  canvas.SetTextColor(CaptionColor());
  DrawTextWide(canvas.Handle(), Caption(), text, 0);
}

void TBVToolButton::PaintStacked(TCanvas& canvas, const RECT& face, SIZE caption) const {
  const int shift = Down() ? 1 : 0;
  const SIZE glyph = GlyphSize();
  // Glyph and caption are centred as one block: with heights of 60, 24 and 13 the glyph begins at
  // (60 - 43) / 2 = 8.
  DrawGlyph(canvas, {(ClientWidth() - glyph.cx) / 2 + shift,
                     (ClientHeight() - (glyph.cy + caption.cy + kArrowSize)) / 2 + shift});

  RECT band{face.left, face.bottom - caption.cy - kBandPadding, face.right, face.bottom};
  canvas.SetTextColor(CaptionColor());
  if (Down()) {
    canvas.Line(TopLeft(band), {band.right, band.top}, clBtnShadow);
    // Keeps the line just drawn from being covered by the fill.
    ++band.top;
    canvas.Fill(band, MarkerColor());
    canvas.SetTextColor(Enabled() ? ColorHighLightText : clBtnFace);
  }
  DrawTextWide(canvas.Handle(), Caption(), band, DT_CENTER | DT_VCENTER);
}

// Each row is one pixel shorter on both sides than the one above. With a bottom of 60 the rows run
// from 53, the frame's lower border, to 59. The smaller triangle starts in the same row, so it
// opens that border towards the marker and leaves a shadow rim along the slanting sides.
void TBVToolButton::DrawMarkerArrow(TCanvas& canvas, const RECT& rect) const {
  const int middle = RectWidth(rect) / 2;
  const int top = rect.bottom - kArrowSize - 1;
  const auto triangle = [&](int size, TColor color) {
    for (int i = 0; i <= size; ++i) canvas.Line({middle - size + i, top + i}, {middle + size - i, top + i}, color);
  };
  triangle(kArrowSize, clBtnShadow);
  triangle(kArrowSize - 1, MarkerColor());
}

void TBVToolButton::DrawGlyph(TCanvas& canvas, POINT at) const {
  // Only a disabled PNG is grayed here, in a local image made anew at each paint.
  if (Enabled() || Source() != GlyphSource::Png) return TToolButton::DrawGlyph(canvas, at);
  TPngImage gray = PngGlyph();
  MakePngGray(gray, kWhollyGray);
  gray.Draw(canvas, at);
}

// ---- The tool bar

TBVToolBar::TBVToolBar() {
  SetAlign(alTop);
  SetBackgroundType(bgtVertGradient);
  SetGradient(kBackground);
  SetColor(clBtnFace);
  SetBevelOuter(bvNone);
  SetAutoSize(true);
  SetHeight(kToolBarHeight);
  SetButtonOffset(kButtonOffset);
  // Named outright to pass by this class's override, which goes on to the buttons.
  TToolBar::SetUseXPThemes(false);
}

// The buttons come first, because the final layout asks for sizes that depend on their style.
// Nothing is skipped when the style is the same, so setting it again reaches buttons added since.
void TBVToolBar::SetToolbarStyleType(TBVToolbarStyleType style) {
  toolbar_style_type_ = style;
  for (TBVToolButton* button : OwnKindOfButtons()) button->SetButtonStyle(style);
  ApplyStyleThemes();
  FitToButtons();
}

// Goes through the override below, so a style other than tstWindows turns the bar's visual styles
// off and those of its buttons on.
void TBVToolBar::ApplyStyleThemes() { SetUseXPThemes(toolbar_style_type_ == tstWindows); }

void TBVToolBar::SetUseXPThemes(bool use) {
  TToolBar::SetUseXPThemes(use);
  if (use || Destroying()) return;
  for (TBVToolButton* button : OwnKindOfButtons()) button->SetUseXPThemes(true);
}

void TBVToolBar::SetGlyphLayout(TButtonLayout layout) {
  TToolBar::SetGlyphLayout(layout);
  FitToButtons();
}

void TBVToolBar::FitToButtons() {
  SetAutoSize(true);
  AlignButtons();
}

TToolButton& TBVToolBar::CreateButton() { return Create<TBVToolButton>(*this); }

// Buttons of other classes are left out, as they have no marker style to set.
std::vector<TBVToolButton*> TBVToolBar::OwnKindOfButtons() const {
  std::vector<TBVToolButton*> buttons;
  for (TToolButton* button : Buttons()) {
    if (auto* match = dynamic_cast<TBVToolButton*>(button)) buttons.push_back(match);
  }
  return buttons;
}

const Property* TBVToolBar::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TBVToolBar::ToolbarStyleType, &TBVToolBar::SetToolbarStyleType>("ToolbarStyleType"),
      Publish<&TBVToolBar::ColorHighLight>("ColorHighLight"),
      Publish<&TBVToolBar::ColorHighLightText>("ColorHighLightText"),
  };
  return LookUpProperty(kPublished, name, TToolBar::FindProperty(name));
}

}  // namespace bv
