/*
 * Holds the selected rows as a set of pointers, which Set and Clear alone modify. Both skip
 * changes without effect and otherwise end in Changed, which leaves the mark and drops range_end_.
 * The set does not notice when a row is destroyed, so Forget must run before that.
 */
#include "platform/widgets/grid/TreeSelection.h"

#include <algorithm>

#include "platform/widgets/grid/Tree.h"

namespace bv {
namespace {

std::pair<int, int> RangeOf(const TTreeItem& a, const TTreeItem& b) {
  return std::minmax({a.Index(RowScope::Displayed), b.Index(RowScope::Displayed)});
}

}  // namespace

void TreeSelection::Set(const TTreeItem& item, bool selected) {
  if (selected == Has(item)) return;
  if (selected) {
    if (!tree_.MultiSelect()) Clear();
    items_.insert(&item);
  } else {
    items_.erase(&item);
  }
  Changed();
}

void TreeSelection::SelectOnly(const TTreeItem& item) {
  // A row that is already the only one selected is left alone, so no change is marked.
  if (Count() != 1 || !Has(item)) Clear();
  Set(item, true);
}

void TreeSelection::Clear() {
  if (items_.empty()) return;
  // A new table: clear() would sweep all the buckets that a large selection once needed, each time.
  items_ = decltype(items_)();
  Changed();
}

void TreeSelection::AddRange(const TTreeItem& from, const TTreeItem& to) {
  const auto range = RangeOf(from, to);
  Assign(range, range);
}

void TreeSelection::ExtendTo(TTreeItem& item) {
  if (!anchor_) return SelectOnly(item);
  // Without a known end the selection may hold rows outside the range, so it is emptied and the
  // range built from the anchor.
  if (!range_end_) Clear();
  // With the anchor at 3 and the old end at 6, extending to 4 visits 4 to 6: row 4 stays selected,
  // 5 and 6 are deselected.
  Assign(RangeOf(range_end_ ? *range_end_ : *anchor_, item), RangeOf(*anchor_, item));
  // Set last, because each change made by Assign resets it.
  range_end_ = &item;
}

void TreeSelection::SetAnchor(TTreeItem* item) {
  if (item != Anchor()) range_end_ = nullptr;
  anchor_ = item;
}

void TreeSelection::Forget(const TTreeItem& item) {
  RowsMoved();
  if (items_.empty()) return;
  Set(item, false);
  for (const TTreeItem* below = item.Next(); below && below->IsBelow(item); below = below->Next()) Set(*below, false);
}

void TreeSelection::Assign(std::pair<int, int> span, std::pair<int, int> range) {
  const auto update = tree_.UpdateScope();
  const TTreeItem* item = tree_.Items().Find(span.first, RowScope::Displayed);
  for (int index = span.first; index <= span.second; ++index, item = item->Next(RowScope::Displayed)) {
    Set(*item, index >= range.first && index <= range.second && tree_.CanReach(*item));
  }
}

void TreeSelection::Changed() {
  changed_ = true;
  range_end_ = nullptr;
  tree_.RowLooksChanged();
}

}  // namespace bv
