#include "platform/widgets/CommandLink.h"

#include <algorithm>

#include "platform/widgets/Glyphs.h"

namespace bv {
namespace {

// Scaled.
constexpr int kPadding = 9;
constexpr int kGlyphSize = 16;
constexpr int kGlyphGap = 6;

constexpr int kTitlePointsMore = 3;
// A word that is longer than the line is broken too.
constexpr UINT kTitleFlags = DT_WORDBREAK | DT_EDITCONTROL;
constexpr UINT kNoteFlags = kTitleFlags | DT_NOPREFIX;

// The share of the highlight colour, in 256ths.
constexpr int kHotTint = 24;
constexpr int kPressedTint = 56;
constexpr int kFrameTint = 128;

}  // namespace

TCommandLink::TCommandLink() { SetWidth(ScalePixels(200)); }

void TCommandLink::SetNote(std::wstring_view note) {
  if (AssignIfChanged(note_, note)) LooksChanged();
}

void TCommandLink::SetShowArrow(bool show) {
  if (AssignIfChanged(show_arrow_, show)) LooksChanged();
}

void TCommandLink::SetShield(TBitmap shield) {
  shield_ = std::move(shield);
  LooksChanged();
}

TFont TCommandLink::TitleFont() const {
  TFont font = Font();
  font.SetSize(font.Size() + kTitlePointsMore);
  return font;
}

TCommandLink::Layout TCommandLink::LayoutFor(int width) const {
  const int padding = ScalePixels(kPadding);
  const int glyph_size = ScalePixels(kGlyphSize);
  const int left = padding + (show_arrow_ || !shield_.Empty() ? glyph_size + ScalePixels(kGlyphGap) : 0);
  const int text_width = std::max(width - padding - left, 1);

  MeasuringCanvas canvas(TitleFont());
  const int line_height = canvas.TextExtent(L"Wg").cy;
  const int title_height = std::max<int>(line_height, canvas.MeasureString(Caption(), text_width, kTitleFlags).cy);
  canvas.SetFont(Font());
  const int note_height = note_.empty() ? 0 : canvas.MeasureString(note_, text_width, kNoteFlags).cy;

  return {.Glyph = RectAt({padding, padding + (line_height - glyph_size + 1) / 2}, {glyph_size, glyph_size}),
          .Title = RectAt({left, padding}, {text_width, title_height}),
          .Note = RectAt({left, padding + title_height}, {text_width, note_height})};
}

SIZE TCommandLink::FitSize(SIZE size) const {
  return {size.cx, LayoutFor(size.cx).Note.bottom + ScalePixels(kPadding)};
}

void TCommandLink::PaintBackground(TCanvas& canvas) {
  const StyledState state = Look().State;
  const int tint = state == StyledState::Pressed ? kPressedTint : state == StyledState::Hot ? kHotTint : 0;
  canvas.Fill(ClientRect(), BlendColors(clHighlight, Color(), tint));
  if (tint != 0 || state == StyledState::Default) {
    canvas.Frame(ClientRect(), BlendColors(clHighlight, Color(), kFrameTint));
  }
}

void TCommandLink::Paint(TCanvas& canvas) {
  const Layout layout = LayoutFor(ClientWidth());
  const TColor title_color = Enabled() ? clHotLight : clGrayText;
  if (ShowsFocus()) canvas.FocusRect(Shrunk(ClientRect(), 2, 2));

  if (!shield_.Empty()) {
    (Enabled() ? shield_ : shield_.Grayed()).Draw(canvas, TopLeft(Centered(shield_.Size(), layout.Glyph)));
  } else if (show_arrow_) {
    DrawGlyph(canvas, GlyphShape::ArrowRight, TopLeft(layout.Glyph), RectWidth(layout.Glyph), title_color);
  }

  if (!Enabled()) canvas.SetTextColor(clGrayText);
  canvas.DrawString(note_, layout.Note, kNoteFlags);
  canvas.SetFont(TitleFont());
  canvas.SetTextColor(title_color);
  canvas.DrawString(Caption(), layout.Title, kTitleFlags | PrefixFlag());
}

}  // namespace bv
