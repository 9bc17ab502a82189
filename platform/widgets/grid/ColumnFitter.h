// Keeps a tree's auto-sized columns as wide as their widest cell. It goes through all rows only when that cell has
// shrunk or gone; in virtual mode it knows just the rows that have been in view.
#pragma once

#include <vector>

#include "platform/widgets/grid/TreeItem.h"

namespace bv {

class ColumnFitter {
 public:
  explicit ColumnFitter(TTree& tree) : tree_(tree) {}

  void Forget() { columns_.clear(); }
  // A row is new or has changed.
  void Notice(TTreeItem& item);
  // Sets the widths of the sections, and returns the width of all columns.
  int Fit();

 private:
  struct Widest {
    bool Known = false;
    int Width = 0;
    Watch<TTreeItem> Item;
  };

  void Consider(TTreeItem& item, int column);
  int ContentWidth(int column);

  TTree& tree_;
  std::vector<Widest> columns_;
};

}  // namespace bv
