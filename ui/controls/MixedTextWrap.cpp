#include "ui/controls/MixedTextWrap.h"

#include <algorithm>
#include <ranges>

#include "ui/controls/MixedTextMeasure.h"

namespace bv {
namespace {

// How many elements from the start stay below `width`; a blank at their end does not count. Only little more than
// those is measured, and only a few times.
std::size_t FittingCount(HDC dc, MixedElements rest, long double char_width, int width) {
  const auto fits = [&](std::size_t count) {
    return LineWidth(dc, rest.first(rest[count - 1].IsBlank() ? count - 1 : count), char_width) < width;
  };
  constexpr std::size_t kFirstGuess = 32;
  std::size_t fitting = 0;
  std::size_t guess = std::min(kFirstGuess, rest.size());
  while (fits(guess)) {
    if (guess == rest.size()) return guess;
    fitting = guess;
    guess = std::min(2 * guess, rest.size());
  }
  return *std::ranges::partition_point(std::views::iota(fitting + 1, guess + 1), [&](std::size_t count) {
    return count < guess && fits(count);
  }) - 1;
}

// The number of elements up to and with the last break character; 0 when there is none.
std::size_t CountThroughLastBreak(MixedElements elements) {
  const auto last = std::find_if(elements.rbegin(), elements.rend(), [](const TMixedStringGraphicElement& element) {
    return !element.IsPicture() && IsBreakChar(element.GetChar());
  });
  return elements.rend() - last;
}

bool SplitsSurrogatePair(MixedElements elements, std::size_t count) {
  return count < elements.size() && IS_SURROGATE_PAIR(elements[count - 1].GetChar(), elements[count].GetChar());
}

}  // namespace

bool IsBreakChar(wchar_t unit) { return std::wstring_view(L" ,:;").find(unit) != std::wstring_view::npos; }

WrappedLines WrapLine(HDC dc, const TMixedStringGraphic& line, long double char_width, int width) {
  WrappedLines result;
  MixedElements rest = line.Range();
  const auto take_line = [&](std::size_t count) {
    result.Lines.AddLine(TMixedStringGraphic(rest.first(count)));
    rest = rest.subspan(count);
  };
  const auto drop_blank = [&] {
    if (!rest.empty() && rest.front().IsBlank()) rest = rest.subspan(1);
  };

  while (!rest.empty()) {
    const std::size_t fitting = FittingCount(dc, rest, char_width, width);
    if (fitting == rest.size() && LineWidth(dc, rest, char_width) < width) {
      take_line(fitting);
    } else if (const std::size_t count = CountThroughLastBreak(rest.first(fitting)); count > 0) {
      const bool at_blank = rest[count - 1].IsBlank();
      take_line(at_blank ? count - 1 : count);
      if (at_blank) drop_blank();
      drop_blank();
    } else {
      // Of a word that is cut, the last element that fits begins the next line.
      std::size_t cut = std::max<std::size_t>(fitting, 2) - 1;
      if (SplitsSurrogatePair(rest, cut)) cut = cut > 1 ? cut - 1 : 2;
      take_line(cut);
      if (fitting <= 1) result.Ok = false;
    }
  }
  return result;
}

WrappedLines WrapLines(HDC dc, const TMixedStringGraphicList& lines, long double char_width, int width) {
  WrappedLines result{.Ok = std::ranges::any_of(lines, [](const auto& line) { return line.Count() > 0; })};
  for (const TMixedStringGraphic& line : lines) {
    if (line.Count() == 0) result.Lines.AddLine({});
    auto [pieces, ok] = WrapLine(dc, line, char_width, width);
    if (!ok) result.Ok = false;
    for (int i = 0; i < pieces.Count(); ++i) {
      if (i == pieces.Count() - 1 || !pieces.Lines(i).IsBlankLine()) result.Lines.AddLine(std::move(pieces.Lines(i)));
    }
  }
  return result;
}

}  // namespace bv
