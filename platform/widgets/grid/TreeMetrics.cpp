/*
 * Measures cells on demand and derives row heights, cell parts and text placement from the
 * results. Nearly everything goes through Measure, which stores a result in the row together with
 * the generation and wrap width it was made for. Forget therefore makes all stored results stale
 * by raising one counter, without visiting a row. Widths go both ways: an auto-sized column takes
 * its width from the content, while other columns may impose theirs on wrapped text.
 */
#include "platform/widgets/grid/TreeMetrics.h"

#include <algorithm>

#include "platform/widgets/grid/Tree.h"

namespace bv {
namespace {

// The room for a level, an expand button or a check box.
int Step() { return ScalePixels(16); }
int SideMargin() { return ScalePixels(4); }

}  // namespace

void TreeMetrics::Forget() {
  ++generation_;
  line_height_.reset();
}

int TreeMetrics::LineHeight() const {
  if (!line_height_) line_height_ = MeasuringCanvas(tree_.Font()).TextExtent(L" ").cy;
  return *line_height_;
}

int TreeMetrics::RowHeight(const TTreeItem& item) const {
  int height = tree_.DefaultRowHeight();
  // Plain one-line rows have the default height, so asking for it measures no cell.
  if (!item.MultiLine() && !item.IsHtml()) return height;
  for (const ColumnSpan& cell : Cells(item)) {
    // With a default height of 20 and a line of 14, the margin is 3; two lines of 14 then need 28
    // + 6 = 34.
    height = std::max<int>(height, Measure(item, cell.Column).Size.cy + 2 * VerticalMargin());
  }
  return height;
}

std::vector<ColumnSpan> TreeMetrics::Cells(const TTreeItem& item) const {
  if (tree_.ShowColumns()) return tree_.Header().Spans();
  return {{0, 0, ButtonRoom(0) + NeededWidth(item, 0)}};
}

CellParts TreeMetrics::Parts(const TTreeItem& item, int column, const RECT& cell) const {
  CellParts parts{.Label = cell};
  parts.Label.left += ButtonRoom(column) + Indent(item, column);
  if (column == 0) {
    // The place next to the label goes to the check box, and the button moves one step further
    // left. With a step of 16, a nested tree and a row of level 0 that has both, the button takes
    // 0 to 16, the check box 16 to 32, and the label starts at 32.
    RECT place = RectAt({parts.Label.left - Step(), cell.top}, {Step(), tree_.DefaultRowHeight()});
    if (item.ShowCheckBox()) parts.CheckBox = std::exchange(place, Moved(place, -Step(), 0));
    if (item.HasChildren()) parts.Button = place;
  }
  parts.Content = Shrunk(parts.Label, SideMargin(), VerticalMargin());
  return parts;
}

bool TreeMetrics::IsAutoSized(int column) const {
  return tree_.ShowColumns() ? tree_.Header().Section(column).AutoSize() : column == 0;
}

int TreeMetrics::NeededWidth(const TTreeItem& item, int column) const {
  return Indent(item, column) + Measure(item, column).Size.cx + 2 * SideMargin();
}

// A tree without nested rows has no buttons, so its labels start at the edge.
int TreeMetrics::ButtonRoom(int column) const { return column == 0 && tree_.Items().IsNested() ? Step() : 0; }

UINT TreeMetrics::TextFlags(const TTreeItem& item, int column) const {
  const UINT flags = DT_NOPREFIX | AlignmentFlag(Alignment(column));
  if (!item.MultiLine()) return flags | DT_SINGLELINE;
  return WrapWidth(item, column) > 0 ? flags | DT_WORDBREAK : flags;
}

PlacedHtml TreeMetrics::PlaceHtml(const TTreeItem& item, int column, const RECT& content) const {
  const TTreeItem::MeasuredCell cell = Measure(item, column);
  const TAlignment alignment = Alignment(column);
  // Content 100 wide and a layout of 60 leave 40: right alignment shifts by 40, centring by 20. A
  // layout wider than its place starts at the left edge.
  const int room = std::max<int>(0, RectWidth(content) - cell.Size.cx);
  const int shift = alignment == taRightJustify ? room : alignment == taCenter ? room / 2 : 0;
  // A left-aligned layout may use the whole width; the others keep their measured width and are
  // shifted as a block.
  cell.Html->AlignIn(cell.Size.cx + (alignment == taLeftJustify ? room : 0));
  return {cell.Html, {content.left + shift, content.top}};
}

TTreeItem::MeasuredCell TreeMetrics::Measure(const TTreeItem& item, int column) const {
  const int wrap_width = WrapWidth(item, column);
  auto& kept = item.measured_;
  const auto slot = static_cast<std::size_t>(column);
  // Comparing the wrap width catches a resized column or a changed indent without a call of
  // Forget.
  if (slot < kept.size() && kept[slot].Generation == generation_ && kept[slot].WrapWidth == wrap_width) {
    return kept[slot];
  }

  TTreeItem::MeasuredCell cell{generation_, wrap_width};
  const std::wstring text = item.Text(column);
  if (item.IsHtml()) {
    const HtmlOptions options{TextFormat::Html, wrap_width, tree_.OnPicture()};
    cell.Html = std::make_shared<THtmlLayout>(text, tree_.Font(), options);
    cell.Size = cell.Html->Size();
  } else if (!text.empty()) {
    cell.Size = MeasuringCanvas(tree_.Font()).MeasureString(text, wrap_width, TextFlags(item, column));
  }
  if (!tree_.IsVirtual()) {
    kept.resize(std::max(kept.size(), slot + 1));
    kept[slot] = cell;
  }
  return cell;
}

TAlignment TreeMetrics::Alignment(int column) const {
  return tree_.ShowColumns() ? tree_.Header().Section(column).Alignment() : taLeftJustify;
}

int TreeMetrics::Indent(const TTreeItem& item, int column) const {
  // The check box counts as one more level: level 2 with a box gives three steps.
  return column == 0 ? (item.Level() + item.ShowCheckBox()) * Step() : 0;
}

int TreeMetrics::WrapWidth(const TTreeItem& item, int column) const {
  // An auto-sized column gets its width from the text, so wrapping the text to that width would be
  // circular.
  if (!item.MultiLine() || !item.WordWrap() || IsAutoSized(column)) return 0;
  const int width = tree_.Header().Section(column).Width();
  // At least 1, because 0 would mean no wrapping. A width of 100 with button room 16, indent 16
  // and margins of 4 leaves 60.
  return std::max(1, width - ButtonRoom(column) - Indent(item, column) - 2 * SideMargin());
}

// The first line of any row lies where the text of a one-line row does.
int TreeMetrics::VerticalMargin() const { return std::max(1, (tree_.DefaultRowHeight() - LineHeight()) / 2); }

}  // namespace bv
