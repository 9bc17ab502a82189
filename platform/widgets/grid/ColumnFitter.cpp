#include "platform/widgets/grid/ColumnFitter.h"

#include <algorithm>

#include "platform/widgets/grid/Tree.h"
#include "platform/widgets/grid/TreeGridView.h"

namespace bv {
namespace {

// The margins of a title and the sort arrow.
constexpr int kTitleRoom = 26;

}  // namespace

void ColumnFitter::Notice(TTreeItem& item) {
  if (tree_.IsVirtual()) return;
  columns_.resize(tree_.ColumnCount());
  for (int column = 0; column < tree_.ColumnCount(); ++column) {
    if (!tree_.Metrics().IsAutoSized(column)) columns_[column].Known = false;
    if (columns_[column].Known) Consider(item, column);
  }
}

int ColumnFitter::Fit() {
  columns_.resize(tree_.ColumnCount());
  if (!tree_.ShowColumns()) return ContentWidth(0);

  for (int column = 0; column < tree_.ColumnCount(); ++column) {
    THeaderSection& section = tree_.Header().Section(column);
    if (!section.AutoSize()) continue;
    int width = ContentWidth(column);
    if (tree_.HeaderHeight() > 0) {
      const int title = MeasuringCanvas(tree_.Header().Font()).TextExtent(section.Text()).cx;
      width = std::max(width, title + ScalePixels(kTitleRoom));
    }
    section.SetWidth(width);
  }
  const std::vector<ColumnSpan> spans = tree_.Header().Spans();
  return spans.empty() ? 0 : spans.back().Right;
}

void ColumnFitter::Consider(TTreeItem& item, int column) {
  const int width = tree_.Metrics().NeededWidth(item, column);
  Widest& widest = columns_[column];
  if (width > widest.Width) {
    widest.Width = width;
    widest.Item = &item;
  } else if (width < widest.Width && widest.Item.Get() == &item) {
    widest.Known = false;
  }
}

int ColumnFitter::ContentWidth(int column) {
  if (const Widest& widest = columns_[column]; !widest.Known || !widest.Item) {
    columns_[column] = {};
    TTreeItem* item = tree_.IsVirtual() ? nullptr : tree_.Items().Find(0);
    for (; item; item = item->Next()) Consider(*item, column);
    columns_[column].Known = true;
  }
  if (tree_.IsVirtual()) {
    for (const PlacedRow& row : tree_.View().RowsInView()) Consider(*row.Item, column);
  }
  return tree_.Metrics().ButtonRoom(column) + columns_[column].Width;
}

}  // namespace bv
