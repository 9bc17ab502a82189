// The rows of a tree. Adding one, and finding one by its index, takes time logarithmic in their number.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/widgets/grid/TreeItem.h"

namespace bv {

class TTreeItems {
 public:
  using Precedes = std::function<bool(const TTreeItem& a, const TTreeItem& b)>;

  explicit TTreeItems(TTree& tree);

  int Count(RowScope scope = RowScope::All) const { return root_.Sums(scope).Total(); }
  // Null for an index that no row has.
  TTreeItem* Find(int index, RowScope scope = RowScope::All) const;
  // Throws EListError for an index that no row has.
  TTreeItem& operator[](int index) const;
  // Whether any row has children.
  bool IsNested() const { return Count() != static_cast<int>(root_.children_.size()); }

  // A new last child of `parent`; for null, a new last row of the top level.
  TTreeItem& Add(TTreeItem* parent = nullptr, std::initializer_list<std::wstring_view> texts = {});
  // With all rows below it.
  void Delete(TTreeItem& item);
  void Clear();

  // Sorts the children of each row; equal ones keep their order. `precedes` must not change the rows. When it throws,
  // no row is lost.
  void Sort(const Precedes& precedes);

 private:
  static void SortBelow(TTreeItem& parent, const Precedes& precedes);

  TTree& tree_;
  TTreeItem root_;
};

}  // namespace bv
