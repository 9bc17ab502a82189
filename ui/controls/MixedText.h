// Lines of text in which pictures stand between the characters. An index outside a list throws EListError.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace bv {

// In place of a number of elements.
inline constexpr int kAllElements = -1;

// A character or a picture.
class TMixedStringGraphicElement {
 public:
  void Assign(const TMixedStringGraphicElement& other) { *this = other; }

  bool IsPicture() const { return bitmap_ != nullptr; }
  bool IsBlank() const { return !IsPicture() && char_ == L' '; }

  wchar_t GetChar() const { return char_; }
  // Drops the picture.
  void SetChar(wchar_t unit);

  // Null and 0 by 0 for a character.
  const TBitmap* GetBitmap() const { return bitmap_.get(); }
  SIZE GetSize() const { return size_; }
  // Keeps a copy of `bitmap`, to be shown in `size` pixels.
  void SetPicture(const TBitmap& bitmap, SIZE size);

 private:
  wchar_t char_ = L'\0';
  std::shared_ptr<const TBitmap> bitmap_;  // never changed, so the copies of an element share it
  SIZE size_{};
};

using MixedElements = std::span<const TMixedStringGraphicElement>;

// The characters among `elements`.
std::wstring PlainTextOf(MixedElements elements);

// One line.
class TMixedStringGraphic {
 public:
  TMixedStringGraphic() = default;
  explicit TMixedStringGraphic(MixedElements elements) : elements_(elements.begin(), elements.end()) {}

  int Count() const { return static_cast<int>(elements_.size()); }
  const TMixedStringGraphicElement& Elements(int index) const;
  TMixedStringGraphicElement& Elements(int index);
  // Those of the `count` elements from `start` on that exist; valid until the line is changed.
  MixedElements Range(int start = 0, int count = kAllElements) const;

  void AddChar(wchar_t unit);
  void AddPicture(const TBitmap& bitmap, SIZE size);
  void AssignElements(const TMixedStringGraphic& other) { *this = other; }
  // Deletes those of the `count` elements from `index` on that exist.
  void DeleteElements(int index, int count);

  std::wstring GetPlainText() const { return PlainTextOf(elements_); }
  // Whether it holds nothing but blanks, if anything.
  bool IsBlankLine() const;

 private:
  std::vector<TMixedStringGraphicElement> elements_;
};

// A block of lines.
class TMixedStringGraphicList {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  const TMixedStringGraphic& Lines(int index) const;
  TMixedStringGraphic& Lines(int index);
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

  void AddLine(TMixedStringGraphic line) { lines_.push_back(std::move(line)); }
  // Adds a line with copies of that range of `line`.
  void AddLineRange(const TMixedStringGraphic& line, int start, int count);
  void AppendCopies(const TMixedStringGraphicList& other);
  void AssignLines(const TMixedStringGraphicList& other) { *this = other; }

  // The plain texts of the lines with CR LF between them.
  std::wstring GetLinesText() const;

 private:
  std::vector<TMixedStringGraphic> lines_;
};

// Puts the picture of that name into `bitmap` and returns the size to show it in, in tenths of the font's height.
using MixedPictureEvent = std::function<SIZE(std::wstring_view name, TBitmap& bitmap)>;

// A line for each line of `text`, in which "#name#" is a picture and "##" is one "#". Without `on_picture` pictures are
// left out; a name that is not closed is dropped with the rest of its line.
TMixedStringGraphicList ParseMixedText(std::wstring_view text, long double font_height,
                                       const MixedPictureEvent& on_picture = {});

// The text that ParseMixedText reads as the characters of `text`.
std::wstring EscapeHash(std::wstring_view text);

}  // namespace bv
