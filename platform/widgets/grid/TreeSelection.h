// The selected rows of a tree, and the anchor from which ranges are selected. Changing it fires no event: it leaves a
// mark, which the tree announces when the user's action is complete.
#pragma once

#include <unordered_set>
#include <vector>

#include "platform/widgets/grid/TreeItem.h"

namespace bv {

class TreeSelection {
 public:
  explicit TreeSelection(TTree& tree) : tree_(tree) {}

  int Count() const { return static_cast<int>(items_.size()); }
  bool Has(const TTreeItem& item) const { return items_.contains(&item); }

  // Without MultiSelect, selecting a row deselects the other one.
  void Set(const TTreeItem& item, bool selected);
  void Toggle(const TTreeItem& item) { Set(item, !Has(item)); }
  void SelectOnly(const TTreeItem& item);
  // Keeps the anchor.
  void Clear();

  // Selects the displayed rows from one to the other, in either order, except those that the user cannot reach.
  void AddRange(const TTreeItem& from, const TTreeItem& to);
  // Makes the range from the anchor to `item` the whole selection; without an anchor, `item` alone. Repeated calls
  // only visit the rows between the old end and the new one.
  void ExtendTo(TTreeItem& item);

  TTreeItem* Anchor() const { return anchor_.Get(); }
  void SetAnchor(TTreeItem* item);

  // Clears the mark and returns whether it was set.
  bool TakeChange() { return std::exchange(changed_, false); }

  // For the tree: a row is about to be deleted with those below it; the displayed rows have changed.
  void Forget(const TTreeItem& item);
  void RowsMoved() { range_end_ = nullptr; }

 private:
  // Within `span`, the rows of `range` are selected and all others are not. Both are pairs of displayed indexes.
  void Assign(std::pair<int, int> span, std::pair<int, int> range);
  void Changed();

  TTree& tree_;
  std::unordered_set<const TTreeItem*> items_;
  Watch<TTreeItem> anchor_;
  Watch<TTreeItem> range_end_;  // set while the selection is exactly the range from the anchor to it
  bool changed_ = false;
};

}  // namespace bv
