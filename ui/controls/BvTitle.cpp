/*
 * Draws a panel's background by style and lays the text over it. Most setters store a value and
 * invalidate, and Paint then fills the background before PaintCaption runs. The cool style works
 * through child controls instead: SetTitleStyle builds a bar with a label, which TextChanged and
 * Resize keep in step with the panel's caption and size. The number of gradient bands depends on
 * the screen's colour depth and is worked out again at each shaded paint.
 */
#include "ui/controls/BvTitle.h"

#include <algorithm>

#include "foundation/UnicodeHelper.h"
#include "platform/core/Numbers.h"
#include "platform/core/Property.h"

namespace bv {
namespace {

constexpr int kFontHeight = -13;
constexpr int kSubCaptionPointsLess = 2;
// At both ends of the text and to the right of the glyph; scaled.
constexpr int kMargin = 8;

std::uint16_t StepsForScreen() {
  constexpr int kPaletteDepth = 8;
  return TBVTitle::GetColorDepth() > kPaletteDepth ? 256 : 1;
}

// `step` of `steps` parts of `whole`.
int Share(int whole, int step, int steps) {
  // Floating point keeps small shares from being lost and the product from overflowing an int:
  // step 128 of 256 in 300 is 150. Halves go to the even number, so step 1 of 256 in 128 is 0.
  return static_cast<int>(RoundHalfEven(static_cast<long double>(whole) * step / steps));
}

TColor BandColor(COLORREF from, COLORREF to, int step, int steps) {
  // A negative difference makes the channel fall. Since `step` stays below `steps`, the last band
  // stops just short of `to`: from 0 to 255, step 255 of 256 gives 254.
  const auto channel = [&](int first, int last) { return first + Share(last - first, step, steps); };
  return RgbColor(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
                  channel(GetBValue(from), GetBValue(to)));
}

}  // namespace

TBVTitle::TBVTitle() : color_steps_(StepsForScreen()) {
  Font().SetHeight(kFontHeight);
  Font().SetStyle({fsBold});
  SetAlignment(taLeftJustify);
  SetBevelOuter(bvNone);
  SetColor(clBtnFace);
}

int TBVTitle::GetColorDepth() {
  const WindowDC screen;
  return GetDeviceCaps(screen.Get(), PLANES) * GetDeviceCaps(screen.Get(), BITSPIXEL);
}

const Property* TBVTitle::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TBVTitle::FromColor, &TBVTitle::SetFromColor>("FromColor"),
      Publish<&TBVTitle::ToColor, &TBVTitle::SetToColor>("ToColor"),
      Publish<&TBVTitle::Direction, &TBVTitle::SetDirection>("Direction"),
      Publish<&TBVTitle::TitleStyle, &TBVTitle::SetTitleStyle>("TitleStyle"),
      Publish<&TBVTitle::SubCaption, &TBVTitle::SetSubCaption>("SubCaption"),
  };
  return LookUpProperty(kPublished, name, TPanel::FindProperty(name));
}

void TBVTitle::SetSubCaption(std::wstring_view sub_caption) {
  if (AssignIfChanged(sub_caption_, sub_caption)) Invalidate();
}

void TBVTitle::SetGlyph(const TPicture& glyph) {
  glyph_ = glyph;
  Invalidate();
}

void TBVTitle::SetFromColor(TColor color) {
  if (AssignIfChanged(from_color_, color)) Invalidate();
}

void TBVTitle::SetToColor(TColor color) {
  if (AssignIfChanged(to_color_, color)) Invalidate();
}

void TBVTitle::SetDirection(bool left_to_right) {
  if (AssignIfChanged(direction_, left_to_right)) Invalidate();
}

void TBVTitle::SetTitleStyle(TTitleStyle style) {
  title_style_ = style;
  // The old bar goes whatever the new style is, so setting tsCool again builds a fresh one. The
  // label lives on the bar, which is why PlaceCoolLabel and TextChanged test cool_label_ before
  // they use it.
  cool_bar_.Reset();
  if (style == tsCool) {
    cool_bar_ = CreateScoped<TCoolBar>(this);
    cool_bar_->SetAlign(alClient);
    cool_bar_->SetParent(this);
    SetBorderWidth(0);
    cool_label_ = &CreateChild<TLabel>(*cool_bar_, *cool_bar_);
    cool_label_->SetTransparent(true);
    cool_label_->SetCaption(Caption());
    PlaceCoolLabel();
  }
  Invalidate();
}

void TBVTitle::PlaceCoolLabel() {
  // What a line of text is higher, by half, than its size in points.
  constexpr int kRise = 3;
  if (!cool_label_) return;
  cool_label_->SetLeft(ScalePixels(kMargin));
  // With a bar 40 high and a font of size 10 the top is (40 - 10) / 2 - 3 = 12.
  cool_label_->SetTop((cool_bar_->Height() - cool_label_->Font().Size()) / 2 - kRise);
}

void TBVTitle::Resize() {
  PlaceCoolLabel();
  Invalidate();
  TPanel::Resize();
}

void TBVTitle::TextChanged() {
  TPanel::TextChanged();
  if (cool_label_) cool_label_->SetCaption(Caption());
}

void TBVTitle::Paint(TCanvas& canvas) {
  if (title_style_ == tsShade) PaintShade(canvas);
  if (title_style_ == tsFlat) PaintFlat(canvas);
  PaintCaption(canvas);
}

void TBVTitle::PaintShade(TCanvas& canvas) {
  // Covers the border too, which the gradient mostly leaves out.
  canvas.Fill({0, 0, Width(), Height()}, Color());

  RECT area = Shrunk({0, 0, Width(), Height()}, BorderWidth(), BorderWidth());
  const int extent = direction_ ? RectWidth(area) : RectHeight(area);
  // A title docked at the top or bottom has its left-to-right gradient drawn over the border on
  // the opposite edge. `extent` is a width in these cases, so it still holds.
  if (direction_ && Align() == alTop) area.bottom = Height();
  if (direction_ && Align() == alBottom) area.top = 0;

  // Asked again because the screen mode can change after construction.
  color_steps_ = StepsForScreen();
  const COLORREF from = ColorToRGB(from_color_);
  const COLORREF to = ColorToRGB(to_color_);
  // For 300 pixels and 256 steps this is 1, and with no border step 128 fills from 148 to 152. Up
  // to 128 pixels it rounds to 0, and the added pixels alone give each band its width. A single
  // step fills the whole extent with the first colour.
  const int band = Share(extent, 1, color_steps_);
  for (int step = 0; step < color_steps_; ++step) {
    // The bands overlap, so that rounding leaves no gaps.
    const int at = BorderWidth() + Share(extent, step, color_steps_);
    const int begin = at - 2;
    const int end = at + band + 1;
    canvas.Fill(direction_ ? RECT{begin, area.top, end, area.bottom} : RECT{area.left, begin, area.right, end},
                BandColor(from, to, step, color_steps_));
  }
}

void TBVTitle::PaintFlat(TCanvas& canvas) const {
  canvas.Fill({0, 0, Width(), Height()}, clWindow);
  if (!glyph_.Empty()) {
    glyph_.Graphic()->Draw(
        canvas, {ClientWidth() - glyph_.Width() - ScalePixels(kMargin), (ClientHeight() - glyph_.Height()) / 2});
  }

  const auto separator = [&](int shadow_y, int highlight_y) {
    canvas.Line({0, shadow_y}, {Width(), shadow_y}, clBtnShadow);
    canvas.Line({0, highlight_y}, {Width(), highlight_y}, clBtnHighlight);
  };
  // The separator lies on the edge opposite the docked one: at alTop with a height of 40, in rows
  // 38 and 39.
  if (Align() == alTop) separator(Height() - 2, Height() - 1);
  if (Align() == alBottom) separator(2, 1);
}

void TBVTitle::PaintCaption(TCanvas& canvas) const {
  const int margin = ScalePixels(kMargin);
  const UINT flags = AlignmentFlag(Alignment()) | DT_EXPANDTABS;
  const int line_height = canvas.TextExtent(L"Wg").cy;
  const int middle = ClientHeight() / 2;

  // One margin lies right of the glyph and one between it and the text: 400 wide, with a glyph of
  // 32 and margins of 8, the text ends at 352.
  RECT rect{margin, 0, ClientWidth() - margin - glyph_.Width() - margin, ClientHeight()};
  RECT sub_rect{2 * margin, middle + 1, rect.right - (Alignment() == taRightJustify ? margin : 0), rect.bottom};
  if (title_style_ == tsShade) {
    // Done after sub_rect is set, so only the caption's rectangle moves.
    rect.left += BorderWidth();
    if (Align() == alTop) rect.top += BorderWidth();
    if (Align() == alBottom) rect.bottom -= BorderWidth();
  }

  if (sub_caption_.empty()) {
    const UINT block_flags = flags | DT_WORDBREAK | DT_VCENTER;
    const int height = std::max<int>(line_height, canvas.MeasureString(Caption(), RectWidth(rect), block_flags).cy);
    // Windows applies DT_VCENTER to single lines only, so a wrapped block is centred here. Between
    // 0 and 40, with lines of 16 and a block of 32, the top is 12 - 8 = 4 and the bottom 36.
    rect.top = (rect.bottom + rect.top - line_height) / 2 - (height - line_height) / 2;
    rect.bottom = rect.top + height;
    DrawTextWide(canvas.Handle(), Caption(), rect, block_flags);
    return;
  }

  // The caption ends just above the middle and the sub-caption starts just below it. This replaces
  // the top and bottom set for the border.
  rect.bottom = middle - 1;
  rect.top = rect.bottom - line_height;
  DrawTextWide(canvas.Handle(), Caption(), rect, flags | DT_BOTTOM);

  TFont small_font = Font();
  small_font.SetStyle(small_font.Style() - TFontStyles{fsBold});
  small_font.SetSize(small_font.Size() - kSubCaptionPointsLess);
  // Changed only now, since the caption and line_height need the canvas's earlier font. The
  // smaller font is a copy, so the control's own stays as it is.
  canvas.SetFont(small_font);
  DrawTextWide(canvas.Handle(), sub_caption_, sub_rect, flags);
}

}  // namespace bv
