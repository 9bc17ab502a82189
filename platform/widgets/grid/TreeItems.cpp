/*
 * Keeps a tree's rows as nested lists of owned children below the hidden root_, and finds a row
 * through the sums that each parent holds over its children. Count and Find read only those sums,
 * so a change to a list of children is followed by Recount from the first position that changed.
 * Deleting and clearing tell the selection first, while the rows still exist, and refresh the tree
 * last.
 */
#include "platform/widgets/grid/TreeItems.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Exception.h"
#include "platform/widgets/grid/Tree.h"

namespace bv {

TTreeItems::TTreeItems(TTree& tree) : tree_(tree), root_(tree, nullptr) { root_.expanded_ = true; }

TTreeItem* TTreeItems::Find(int index, RowScope scope) const {
  if (index < 0 || index >= Count(scope)) return nullptr;
  for (const TTreeItem* parent = &root_;;) {
    // A child's sum counts itself and the rows below it. With children A, which has two leaves,
    // and B, the sums are 3 and 1. Index 2 falls to A with nothing before it; A itself uses up
    // one, so index 1 is sought in A and gives its second leaf.
    const unsigned position = parent->Sums(scope).IndexAt(index);
    index -= parent->Sums(scope).Before(position);
    TTreeItem* child = parent->children_[position].get();
    if (index-- == 0) return child;
    parent = child;
  }
}

TTreeItem& TTreeItems::operator[](int index) const {
  CheckIndex(index, Count());
  return *Find(index);
}

TTreeItem& TTreeItems::Add(TTreeItem* parent, std::initializer_list<std::wstring_view> texts) {
  TTreeItem& above = parent ? *parent : root_;
  TTreeItem& item = *above.children_.emplace_back(std::make_unique<TTreeItem>(tree_, &above));
  above.Recount(above.children_.size() - 1);
  item.texts_ = {texts.begin(), texts.end()};
  tree_.Selection().RowsMoved();
  tree_.RowChanged(item);
  return item;
}

void TTreeItems::Delete(TTreeItem& item) {
  tree_.Selection().Forget(item);
  TTreeItem& parent = *item.parent_;
  // Read before the erase, which destroys the item.
  const unsigned position = item.position_;
  parent.children_.erase(parent.children_.begin() + position);
  parent.Recount(position);
  tree_.Refresh();
}

void TTreeItems::Clear() {
  tree_.Selection().Clear();
  root_.children_.clear();
  root_.Recount(0);
  tree_.Refresh();
}

void TTreeItems::Sort(const Precedes& precedes) {
  const auto update = tree_.UpdateScope();
  tree_.Selection().RowsMoved();
  SortBelow(root_, precedes);
}

void TTreeItems::SortBelow(TTreeItem& parent, const Precedes& precedes) {
  auto& children = parent.children_;
  if (children.empty()) return;
  // The rows stay in place meanwhile, so that the comparison may ask for their indexes, and may throw.
  std::vector<unsigned> order(children.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](unsigned a, unsigned b) { return precedes(*children[a], *children[b]); });

  std::vector<std::unique_ptr<TTreeItem>> sorted(children.size());
  std::ranges::transform(order, sorted.begin(), [&](unsigned position) { return std::move(children[position]); });
  children = std::move(sorted);
  parent.Recount(0);
  for (const auto& child : children) SortBelow(*child, precedes);
}

}  // namespace bv
