// A text with mark-up (see HtmlParser.h), measured and broken into lines. It needs no window, and holds no Windows
// object but the font and the pictures that it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Graphic.h"
#include "platform/html/HtmlParser.h"

namespace bv {

// The picture that an img tag names; null when there is none.
using HtmlPictureSource = std::function<std::shared_ptr<const TGraphic>(std::wstring_view name)>;

struct HtmlOptions {
  TextFormat Format = TextFormat::Html;
  // Lines are broken at blanks and beside pictures to fit this width; what still does not fit is broken at a no-break
  // space, or else anywhere. 0 or less for no wrapping.
  int WrapWidth = 0;
  HtmlPictureSource OnPicture;
};

enum class HtmlItemKind : std::uint8_t { Text = 1, LineBreak = 2, Picture = 4 };

// The items of a line follow one another without gaps from the left edge, and hang from the line's top; the tallest
// gives the line its height. An empty line, and the room before an aligned one, is an item of empty text. Between any
// two lines, wrapped or not, is a line break.
struct HtmlItem {
  HtmlItemKind Kind = HtmlItemKind::Text;
  int Width = 0;
  int Height = 0;
  std::wstring Text;
  int TextTop = 0;  // below the line's top
  std::shared_ptr<const TGraphic> Picture;
  HtmlStyle Style;
};

class THtmlLayout {
 public:
  THtmlLayout() = default;
  THtmlLayout(std::wstring_view text, const TFont& font, const HtmlOptions& options = {});

  // Of the widest line and all lines; 0 by 0 for an empty text.
  SIZE Size() const { return size_; }
  const std::vector<HtmlItem>& Items() const { return items_; }

  // Places centred and right-aligned lines in `width`. At first that is the width of the text itself.
  void AlignIn(int width);

  // Text to which the mark-up gives no colour has that of the font, or `color`.
  void Draw(TCanvas& canvas, POINT at) const { Draw(canvas, at, font_.Color()); }
  void Draw(TCanvas& canvas, POINT at, TColor color) const;
  // All text in grey.
  void DrawDisabled(TCanvas& canvas, POINT at) const;

  // The target of the link at a point, counted from the text's top left corner.
  std::optional<std::wstring> LinkAt(POINT point) const;

 private:
  void ForEachItem(POINT origin, const std::function<void(const HtmlItem&, const RECT&)>& visit) const;
  void DrawItems(TCanvas& canvas, POINT at, const std::function<TColor(const HtmlStyle&)>& color_of) const;

  TFont font_;
  std::vector<HtmlItem> items_;
  SIZE size_{};
};

}  // namespace bv
