/*
 * Holds a text as a flat list of items and derives positions from it on demand. The constructor
 * parses, breaks into lines, measures and then aligns. Drawing and finding links both walk the
 * list through ForEachItem, so what is clicked matches what is drawn. Only AlignIn changes items
 * afterwards, and only the widths of the empty ones that lead aligned lines.
 */
#include "platform/html/HtmlLayout.h"

#include <algorithm>

#include "platform/html/HtmlLines.h"

namespace bv {

THtmlLayout::THtmlLayout(std::wstring_view text, const TFont& font, const HtmlOptions& options) : font_(font) {
  items_ = BreakIntoLines(ParseHtml(text, options.Format), font_, options);
  // This runs before any alignment, while the leading items still have no width, so the size is
  // that of the text alone.
  ForEachItem({}, [this](const HtmlItem&, const RECT& rect) {
    size_ = {std::max(size_.cx, rect.right), std::max(size_.cy, rect.bottom)};
  });
  AlignIn(size_.cx);
}

void THtmlLayout::AlignIn(int width) {
  for (auto first = items_.begin(); first != items_.end();) {
    const auto end = std::ranges::find(first, items_.end(), HtmlItemKind::LineBreak, &HtmlItem::Kind);
    if (first->Style.Alignment != HtmlAlignment::Left) {
      int room = width;
      // The leading item's own width is left out, which lets this be repeated with any width. With
      // 100 to fill and 60 of content, it becomes 20 for a centred line and 40 for a right-aligned
      // one.
      std::for_each(first + 1, end, [&](const HtmlItem& item) { room -= item.Width; });
      // A line wider than the room starts at the left edge instead of before it.
      first->Width = std::max(0, first->Style.Alignment == HtmlAlignment::Center ? room / 2 : room);
    }
    first = end == items_.end() ? end : end + 1;
  }
}

void THtmlLayout::Draw(TCanvas& canvas, POINT at, TColor color) const {
  DrawItems(canvas, at, [color](const HtmlStyle& style) { return style.Color.value_or(color); });
}

void THtmlLayout::DrawDisabled(TCanvas& canvas, POINT at) const {
  DrawItems(canvas, at, [](const HtmlStyle&) { return clGrayText; });
}

std::optional<std::wstring> THtmlLayout::LinkAt(POINT point) const {
  std::optional<std::wstring> link;
  ForEachItem({}, [&](const HtmlItem& item, const RECT& rect) {
    if (Contains(rect, point)) link = item.Style.Link;
  });
  return link;
}

void THtmlLayout::ForEachItem(POINT origin, const std::function<void(const HtmlItem&, const RECT&)>& visit) const {
  POINT at = origin;
  LONG line_bottom = origin.y;
  for (const HtmlItem& item : items_) {
    if (item.Kind == HtmlItemKind::LineBreak) {
      // The next line starts below the tallest item so far. An empty line also moves it down,
      // because its item has a height.
      at = {origin.x, line_bottom};
      continue;
    }
    const RECT rect = RectAt(at, {item.Width, item.Height});
    visit(item, rect);
    at.x = rect.right;
    line_bottom = std::max(line_bottom, rect.bottom);
  }
}

void THtmlLayout::DrawItems(TCanvas& canvas, POINT at, const std::function<TColor(const HtmlStyle&)>& color_of) const {
  // A canvas of its own leaves the caller's font as it is.
  TCanvas own(canvas.Handle());
  ForEachItem(at, [&](const HtmlItem& item, const RECT& rect) {
    if (item.Picture) item.Picture->StretchDraw(own, rect);
    // Leaves out pictures and leading items, which have no text, and whatever lies outside the
    // clipping region.
    if (item.Text.empty() || !RectVisible(own.Handle(), &rect)) return;
    own.SetFont(StyledFont(font_, item.Style));
    own.SetTextColor(color_of(item.Style));
    own.DrawString(item.Text, Moved(rect, 0, item.TextTop), DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  });
}

}  // namespace bv
