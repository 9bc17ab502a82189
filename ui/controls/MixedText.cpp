/*
 * Turns marked-up text into lines of elements and gives access to them. ParseMixedText splits the
 * text into lines first and then reads each one by itself, asking the callback for a bitmap at
 * each picture name. The layout code takes ranges of the resulting lines, copies them into new
 * lists and reads the plain text back. Copied elements share their bitmap, so such copies stay
 * cheap.
 */
#include "ui/controls/MixedText.h"

#include <algorithm>
#include <cmath>

#include "foundation/_4Math.h"
#include "foundation/_4StringLists.h"
#include "foundation/_4string.h"
#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr wchar_t kNameMark = L'#';

void AddNamedPicture(TMixedStringGraphic& line, std::wstring_view name, long double font_height,
                     const MixedPictureEvent& on_picture) {
  TBitmap bitmap;
  const SIZE tenths = on_picture(name, bitmap);
  // The font height may be negative, hence the absolute value. With a height of -20 a tenth is 2
  // pixels, so a size of 15 by 10 becomes 30 by 20. Negative sizes become 0.
  const auto pixels = [tenth = std::abs(font_height) / 10](int count) {
    return std::max(0, RoundHalfAway(count * tenth));
  };
  line.AddPicture(bitmap, {pixels(tenths.cx), pixels(tenths.cy)});
}

TMixedStringGraphic ParseLine(std::wstring_view text, long double font_height, const MixedPictureEvent& on_picture) {
  TMixedStringGraphic line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != kNameMark) {
      line.AddChar(text[at]);
      continue;
    }
    const std::size_t start = at + 1;
    // Leaves `at` on the closing mark, which the loop's increment then skips. "a#b#c##d" gives a,
    // the picture b, c, # and d.
    at = text.find(kNameMark, start);
    // Must leave the loop: one more increment would wrap npos to 0 and read the line from its
    // start again.
    if (at == text.npos) break;
    if (at == start) {
      line.AddChar(kNameMark);
    } else if (on_picture) {
      AddNamedPicture(line, text.substr(start, at - start), font_height, on_picture);
    }
  }
  return line;
}

}  // namespace

void TMixedStringGraphicElement::SetChar(wchar_t unit) {
  *this = {};
  char_ = unit;
}

void TMixedStringGraphicElement::SetPicture(const TBitmap& bitmap, SIZE size) {
  // A new bitmap object is made rather than the old one changed, so other elements that share the
  // old one keep their picture.
  bitmap_ = std::make_shared<TBitmap>(bitmap);
  size_ = size;
}

std::wstring PlainTextOf(MixedElements elements) {
  std::wstring text;
  text.reserve(elements.size());
  for (const TMixedStringGraphicElement& element : elements) {
    if (!element.IsPicture()) text += element.GetChar();
  }
  return text;
}

const TMixedStringGraphicElement& TMixedStringGraphic::Elements(int index) const {
  return elements_[CheckIndex(index, elements_.size())];
}

TMixedStringGraphicElement& TMixedStringGraphic::Elements(int index) {
  return elements_[CheckIndex(index, elements_.size())];
}

MixedElements TMixedStringGraphic::Range(int start, int count) const {
  // Clamps in 64 bits, so start + count cannot overflow. With 5 elements, start 3 and count 10
  // give the last two, and start -2 and count 4 give the first two.
  const auto within = [this](std::int64_t index) {
    return elements_.begin() + std::clamp<std::int64_t>(index, 0, Count());
  };
  return {within(start), count < 0 ? elements_.end() : within(std::int64_t{start} + count)};
}

void TMixedStringGraphic::AddChar(wchar_t unit) { elements_.emplace_back().SetChar(unit); }

void TMixedStringGraphic::AddPicture(const TBitmap& bitmap, SIZE size) {
  TMixedStringGraphicElement picture;
  picture.SetPicture(bitmap, size);
  elements_.push_back(std::move(picture));
}

void TMixedStringGraphic::DeleteElements(int index, int count) {
  // An index past the end is ignored, but a negative one with a positive count reaches CheckIndex
  // and throws. With 5 elements, index 3 and count 10 delete two.
  if (count <= 0 || index >= Count()) return;
  const auto first = elements_.begin() + CheckIndex(index, elements_.size());
  elements_.erase(first, first + std::min(count, Count() - index));
}

bool TMixedStringGraphic::IsBlankLine() const {
  // A picture or a tab makes the line count as not blank.
  return std::ranges::all_of(elements_, &TMixedStringGraphicElement::IsBlank);
}

const TMixedStringGraphic& TMixedStringGraphicList::Lines(int index) const {
  return lines_[CheckIndex(index, lines_.size())];
}

TMixedStringGraphic& TMixedStringGraphicList::Lines(int index) { return lines_[CheckIndex(index, lines_.size())]; }

void TMixedStringGraphicList::AddLineRange(const TMixedStringGraphic& line, int start, int count) {
  // The copy is complete before the list grows, so `line` may be one of this list's own lines.
  AddLine(TMixedStringGraphic(line.Range(start, count)));
}

void TMixedStringGraphicList::AppendCopies(const TMixedStringGraphicList& other) {
  // By index, since `other` may be this list.
  for (int i = 0, count = other.Count(); i < count; ++i) AddLine(other.Lines(i));
}

std::wstring TMixedStringGraphicList::GetLinesText() const {
  TWideStringList texts;
  for (const TMixedStringGraphic& line : lines_) texts.Add(line.GetPlainText());
  return JoinStrings(texts, kLineBreak);
}

TMixedStringGraphicList ParseMixedText(std::wstring_view text, long double font_height,
                                       const MixedPictureEvent& on_picture) {
  TWideStringList texts;
  SplitLines(texts, text);
  TMixedStringGraphicList lines;
  // Since each line is parsed alone, a name cannot run across a line end, and an unclosed one
  // costs only the rest of its own line.
  for (const std::wstring& line : texts) lines.AddLine(ParseLine(line, font_height, on_picture));
  return lines;
}

std::wstring EscapeHash(std::wstring_view text) { return WideReplaceAll(text, L"#", L"##"); }

}  // namespace bv
