/*
 * Wraps lines of text and pictures to a rectangle and works out where the turned block's corners
 * fall. LayoutMixedText selects the font, wraps by one of two ways depending on the angle, then
 * measures the result, turns it and aligns it. All measuring reads the font from the device
 * context, so the font has to be selected first.
 */
#include "ui/controls/MixedTextLayout.h"

#include <algorithm>
#include <climits>

#include "foundation/_4Math.h"
#include "platform/core/Text.h"
#include "ui/controls/MixedTextMeasure.h"
#include "ui/controls/MixedTextWrap.h"

namespace bv {
namespace {

constexpr int kNarrowingStep = 2;
constexpr int kUnlimitedHeight = 1'000'000;

UniqueGdi<HFONT> CreateTurnedFont(const MixedTextFormat& format, int angle) {
  LOGFONTA font{.lfHeight = RoundHalfAway(format.FontHeight),
                .lfEscapement = -angle,
                .lfOrientation = -angle,
                .lfWeight = format.FontStyle.Has(fsBold) ? FW_BOLD : FW_NORMAL,
                .lfItalic = format.FontStyle.Has(fsItalic),
                .lfUnderline = format.FontStyle.Has(fsUnderline),
                .lfStrikeOut = format.FontStyle.Has(fsStrikeOut),
                .lfCharSet = DEFAULT_CHARSET};
  // Copies at most 31 characters; the zeroed rest of the structure ends the name.
  format.FontName.copy(font.lfFaceName, LF_FACESIZE - 1);
  return UniqueGdi<HFONT>(CreateFontIndirectA(&font));
}

Quad TurnAndAlign(const Quad& block, const RECT& rect, const MixedTextFormat& format) {
  return AlignQuad(RotateQuad(block, NormalizeAngle(format.Angle)), rect, format.Horizontal, format.Vertical);
}

// The first of the ever narrower wrappings of `lines` that sticks out of `rect` least.
TMixedStringGraphicList NarrowToFit(const TMixedStringGraphicList& lines, HDC dc, const RECT& rect,
                                    const MixedTextFormat& format) {
  TMixedStringGraphicList best;
  std::int64_t best_score = INT64_MAX;
  int previous_width = INT_MAX;
  // The first trial is the unwrapped text, and each later one wraps the original lines anew, to 2
  // pixels less than the last block's measured width: 300 leads to 298.
  for (WrappedLines trial{lines};;) {
    const Quad block = MeasureQuad(dc, trial.Lines, format.CharWidth, format.LineSpacing);
    const int width = static_cast<int>(block[1].X - block[0].X);
    const std::int64_t score = QuadOvershoot(TurnAndAlign(block, rect, format), rect);
    // Only a strictly better score replaces the best, so among equals the widest wrapping wins.
    // The block is measured before its lines are moved away.
    if (score < best_score) {
      best = std::move(trial.Lines);
      best_score = score;
    }
    // Equal scores go on, as a narrower block may still fit better. The width must shrink each
    // time, which guarantees that the loop ends.
    if (score == 0 || score > best_score || !trial.Ok || width >= previous_width) return best;
    previous_width = width;
    trial = WrapLines(dc, lines, format.CharWidth, width - kNarrowingStep);
  }
}

}  // namespace

Quad MeasureQuad(HDC dc, const TMixedStringGraphicList& lines, long double char_width, long double line_spacing) {
  const int blank = BlankHeight(dc);
  // With a blank 16 high and a spacing of 1.5 the gap is 8, so three plain lines take 48 + 16 =
  // 64. The lower limit stops lines from overlapping by more than a blank's height, however small
  // the spacing.
  const int gap = std::max(static_cast<int>(blank * line_spacing - blank), -blank);
  RECT block{.bottom = gap * std::max(lines.Count() - 1, 0)};
  for (const TMixedStringGraphic& line : lines) {
    block.right = std::max<int>(block.right, LineWidth(dc, line, kAllElements, char_width));
    block.bottom += LineHeight(dc, line, kAllElements);
  }
  return QuadFromRect(block);
}

Quad LayoutMixedText(TMixedStringGraphicList& lines, HDC dc, const RECT& rect, const MixedTextFormat& format) {
  const int angle = NormalizeAngle(format.Angle);
  const UniqueGdi<HFONT> font = CreateTurnedFont(format, angle);
  // Declared after `font`, so it is destroyed first and the font is not deleted while its
  // selection lasts.
  const Selection selection(dc, font.Get());
  if (format.Wrap && angle % kQuarterTurn == 0) {
    // At 0 and 1800 the lines run along the width; at 900 and 2700 they run along the height.
    const bool runs_across = angle % (2 * kQuarterTurn) == 0;
    lines = WrapLines(dc, lines, format.CharWidth, runs_across ? RectWidth(rect) : RectHeight(rect)).Lines;
  } else if (format.Wrap) {
    lines = NarrowToFit(lines, dc, rect, format);
  }
  // Windows measures text as if it were horizontal even in a turned font, so the turn is applied
  // to the corners afterwards.
  return TurnAndAlign(MeasureQuad(dc, lines, format.CharWidth, format.LineSpacing), rect, format);
}

std::wstring WrapTextToWidth(std::wstring_view text, const TFont& font, int width) {
  const long double height = font.Height();
  // Doubling each "#" makes the parser give it back as a character, so no picture can arise.
  TMixedStringGraphicList lines = ParseMixedText(EscapeHash(text), height);
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  // At angle 0 only the width decides the breaks.
  LayoutMixedText(lines, dc.Get(), {0, 0, width, kUnlimitedHeight},
                  {.FontName = WideToAnsi(font.Name()), .FontHeight = height, .FontStyle = font.Style(), .Wrap = true});
  return lines.GetLinesText();
}

}  // namespace bv
