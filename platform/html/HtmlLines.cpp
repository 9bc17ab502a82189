/*
 * Turns styled runs into positioned items in two passes. The first measures each run and spreads
 * it into cells, one per code unit or picture, each pointing back to its run. The second splits
 * the cells at line feeds, wraps each stretch to the given width and joins neighbouring cells of
 * one run into items again. Working on cells lets a line break fall within a run, and lets a word
 * that spans several styles stay together.
 */
#include "platform/html/HtmlLines.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <span>

#include "platform/html/HtmlEntities.h"

namespace bv {
namespace {

// HTML's font sizes, in points, when the normal one has 12.
constexpr int kFontSizes[kLargestHtmlFontSize] = {8, 10, 12, 14, 18, 24, 36};
// Windows limits the length of a text that it measures or draws in one call.
constexpr std::size_t kMaxPieceLength = 2048;
// Italics lean out of their cell by about this part of their height.
constexpr int kItalicOverhangDivisor = 8;

// A run with what measuring found. Text leaves the picture height at 0, and a picture leaves
// ascent and descent at 0, so a line can take the maximum of each without asking which it is.
struct MeasuredRun {
  const HtmlRun* Run;
  std::shared_ptr<const TGraphic> Picture;
  int PictureHeight = 0;
  int Ascent = 0;
  int Descent = 0;
};

// One code unit, or one picture.
struct Cell {
  const MeasuredRun* Of;
  wchar_t Unit;
  int Width;

  bool IsPicture() const { return Of->Run->Image.has_value(); }
};
using Cells = std::span<const Cell>;

// A side that the tag leaves out follows the other in proportion.
SIZE PictureSize(const HtmlImage& image, const TGraphic* picture) {
  if (!picture || picture->Empty()) return {image.Width.value_or(0), image.Height.value_or(0)};
  const SIZE own = picture->Size();
  // A picture of 200 by 100 with only a height of 50 given gets the width 200 * 50 / 100 = 100.
  return {image.Width.value_or(MulDiv(own.cx, image.Height.value_or(own.cy), own.cy)),
          image.Height.value_or(MulDiv(own.cy, image.Width.value_or(own.cx), own.cx))};
}

// What is drawn for each of the code units.
wchar_t Shown(wchar_t unit) { return unit == kNoBreakSpace || unit == L'\n' ? L' ' : unit; }

void MeasureText(HDC dc, MeasuredRun& run, std::vector<Cell>& cells) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  run.Ascent = metrics.tmAscent;
  run.Descent = metrics.tmDescent;

  const std::wstring& text = run.Run->Text;
  for (std::size_t at = 0; at < text.size(); at += kMaxPieceLength) {
    std::wstring piece = text.substr(at, kMaxPieceLength);
    std::ranges::transform(piece, piece.begin(), Shown);
    std::vector<int> widths(piece.size());
    SIZE extent{};
    GetTextExtentExPointW(dc, piece.data(), static_cast<int>(piece.size()), 0, nullptr, widths.data(), &extent);
    // Windows reports the extent up to each unit, not its own width: 7, 12, 20 becomes 7, 5, 8.
    std::adjacent_difference(widths.begin(), widths.end(), widths.begin());
    // The cell keeps the original unit, not the one shown, since line breaking must still tell
    // no-break spaces and line feeds from blanks.
    for (std::size_t i = 0; i < piece.size(); ++i) cells.push_back({&run, text[at + i], widths[i]});
  }
}

// How many of `cells`, which are not empty, go into one line. Blanks may hang over its end.
std::size_t FittingCount(Cells cells, int width) {
  std::size_t at_gap = 0;
  std::size_t at_no_break_space = 0;
  std::size_t anywhere = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    // A line may begin at this cell unless it is a blank, which stays with the line before, or the
    // second half of a surrogate pair.
    if (i > 0 && cell.Unit != L' ' && !IS_LOW_SURROGATE(cell.Unit)) {
      const Cell& previous = cells[i - 1];
      if (previous.Unit == L' ' || previous.IsPicture() || cell.IsPicture()) at_gap = i;
      if (previous.Unit == kNoBreakSpace) at_no_break_space = i;
      anywhere = i;
    }
    width -= cell.Width;
    // The first cell is accepted even if it is too wide, so the count is never 0 and the caller
    // always advances.
    if (width < 0 && cell.Unit != L' ' && anywhere > 0) {
      // With cells 10 wide and room for 50, "ab cde" overflows at the "e". The last gap was before
      // the "c", so 3 cells are taken, the blank included.
      return at_gap ? at_gap : at_no_break_space ? at_no_break_space : anywhere;
    }
  }
  return cells.size();
}

// Keeps blanks that hang over the end out of the line's width, and so out of its alignment.
// No-break spaces stay.
Cells WithoutFinalBlanks(Cells cells) {
  while (!cells.empty() && cells.back().Unit == L' ') cells = cells.first(cells.size() - 1);
  return cells;
}

// `first` is the run in which the line begins, also when it has no cells.
void AddLine(std::vector<HtmlItem>& items, Cells cells, const MeasuredRun& first, int max_width) {
  // Starting from the first run gives a line without cells the height of its font.
  int ascent = first.Ascent;
  int descent = first.Descent;
  int height = 0;
  int width = 0;
  for (const Cell& cell : cells) {
    ascent = std::max(ascent, cell.Of->Ascent);
    descent = std::max(descent, cell.Of->Descent);
    height = std::max(height, cell.Of->PictureHeight);
    width += cell.Width;
  }
  // With a picture 40 high and text of ascent 12 and descent 4, the height is 40 and the baseline
  // lies at (40 - 16) / 2 + 12 = 24.
  height = std::max(height, ascent + descent);
  // Beside a taller picture the text stands in the middle.
  const int baseline = (height - ascent - descent) / 2 + ascent;

  if (!items.empty()) items.push_back({.Kind = HtmlItemKind::LineBreak});
  if (const HtmlAlignment alignment = first.Run->Style.Alignment; cells.empty() || alignment != HtmlAlignment::Left) {
    items.push_back({.Height = height, .Style = {.Alignment = alignment}});
  }

  const MeasuredRun* run = nullptr;
  for (const Cell& cell : cells) {
    // The run is null at first, so the first cell always opens an item and nothing is added to the
    // leading one. The limit on length keeps each item drawable in one call.
    if (std::exchange(run, cell.Of) != cell.Of || items.back().Text.size() == kMaxPieceLength) {
      // Text items take the height of the whole line, and their text is lowered until its ascent
      // meets the common baseline, so sizes can be mixed.
      items.push_back({.Kind = cell.IsPicture() ? HtmlItemKind::Picture : HtmlItemKind::Text,
                       .Height = cell.IsPicture() ? run->PictureHeight : height,
                       .TextTop = baseline - run->Ascent,
                       .Picture = run->Picture,
                       .Style = run->Run->Style});
    }
    items.back().Width += cell.Width;
    // A picture's item keeps an empty text, so its placeholder is not drawn.
    if (!cell.IsPicture()) items.back().Text += Shown(cell.Unit);
  }
  // Only the line's last run needs this. It may not push the line beyond the wrap width.
  if (run && run->Run->Style.FontStyle.Has(fsItalic) && width < max_width) {
    items.back().Width += std::min((run->Ascent + run->Descent) / kItalicOverhangDivisor, max_width - width);
  }
}

void AddWrappedLines(std::vector<HtmlItem>& items, Cells cells, int max_width) {
  while (!cells.empty()) {
    const std::size_t count = FittingCount(cells, max_width);
    // The first cell is taken before trimming, so a line of nothing but blanks still has a run to
    // take its height and alignment from.
    AddLine(items, WithoutFinalBlanks(cells.first(count)), *cells.front().Of, max_width);
    cells = cells.subspan(count);
  }
}

}  // namespace

TFont StyledFont(const TFont& base, const HtmlStyle& style) {
  TFont font = base;
  font.SetStyle(base.Style() | style.FontStyle);
  if (!style.FontName.empty()) font.SetName(style.FontName);
  if (style.FontSize != kNormalHtmlFontSize) {
    // Step 5 on a font of height -16 gives -16 * 18 / 12 = -24. The step must lie between 1 and 7,
    // which the parser sees to.
    font.SetHeight(MulDiv(base.Height(), kFontSizes[style.FontSize - 1], kFontSizes[kNormalHtmlFontSize - 1]));
  }
  return font;
}

std::vector<HtmlItem> BreakIntoLines(const std::vector<HtmlRun>& runs, const TFont& font, const HtmlOptions& options) {
  // Sized once and not resized, because the cells hold pointers to its elements.
  std::vector<MeasuredRun> measured(runs.size());
  std::vector<Cell> cells;
  MeasuringCanvas canvas(font);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    MeasuredRun& run = measured[i] = {&runs[i]};
    if (const std::optional<HtmlImage>& image = runs[i].Image) {
      if (options.OnPicture) run.Picture = options.OnPicture(image->Name);
      const SIZE size = PictureSize(*image, run.Picture.get());
      run.PictureHeight = size.cy;
      cells.push_back({&run, runs[i].Text.front(), size.cx});
    } else {
      canvas.SetFont(StyledFont(font, runs[i].Style));
      MeasureText(canvas.Handle(), run, cells);
    }
  }

  const int max_width = options.WrapWidth > 0 ? options.WrapWidth : INT_MAX;
  std::vector<HtmlItem> items;
  for (auto start = cells.begin(); start != cells.end();) {
    const auto end = std::ranges::find(start, cells.end(), L'\n', &Cell::Unit);
    if (start == end) AddLine(items, {}, *start->Of, max_width);
    AddWrappedLines(items, {start, end}, max_width);
    // A final line feed ends its line without opening another: "a" and a line feed make one line,
    // and an empty text makes none.
    start = end == cells.end() ? end : end + 1;
  }
  return items;
}

}  // namespace bv
