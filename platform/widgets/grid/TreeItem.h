// One row of a tree: a text for each column, and the rows below it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Win32.h"
#include "platform/widgets/grid/PrefixSums.h"

namespace bv {

class THtmlLayout;
class TTree;

// The two ways to count rows, both from 0 and each row before its children: all, or those under no collapsed row.
enum class RowScope : std::uint8_t { All, Displayed };

// Rows come from TTreeItems and are deleted there. They are components so that they can be watched.
class TTreeItem : public TComponent {
 public:
  TTreeItem(TTree& tree, TTreeItem* parent) : tree_(tree), parent_(parent) {}

  // ---- Its place

  // Null at the top level, which is level 0.
  TTreeItem* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  int Level() const;
  bool HasChildren() const { return !children_.empty(); }
  bool IsBelow(const TTreeItem& ancestor) const;
  // Among the displayed rows a hidden one has the index of NearestDisplayed.
  int Index(RowScope scope = RowScope::All) const;
  // The row itself, or the collapsed row that hides it.
  const TTreeItem& NearestDisplayed() const;
  // Null after the last row.
  TTreeItem* Next(RowScope scope = RowScope::All) const;

  // ---- Its content

  // Empty for a column that has none. In virtual mode the tree's handler supplies it.
  std::wstring Text(int column = 0) const;
  // Without the mark-up of an HTML row.
  std::wstring PlainText(int column) const;
  // Throws EListError for a negative column.
  void SetText(int column, std::wstring_view text);

  // Multi-line and HTML rows grow to the height of their content.
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool multi_line) { SetShape(multi_line_, multi_line); }
  // Breaks the lines of a multi-line row at the width of those columns that are not auto-sized.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap) { SetShape(word_wrap_, word_wrap); }
  bool IsHtml() const { return is_html_; }
  void SetIsHtml(bool is_html) { SetShape(is_html_, is_html); }
  bool ShowCheckBox() const { return show_check_box_; }
  void SetShowCheckBox(bool show) { SetShape(show_check_box_, show); }

  // ---- Its state

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded);
  bool Selected() const;
  void SetSelected(bool selected);

 private:
  friend class TTreeItems;
  friend class TreeMetrics;

  struct MeasuredCell {
    unsigned Generation = 0;
    int WrapWidth = 0;
    SIZE Size{};
    std::shared_ptr<THtmlLayout> Html;
  };

  void SetShape(bool& flag, bool value);
  void ContentChanged();

  const PrefixSums& Sums(RowScope scope) const { return sums_[static_cast<int>(scope)]; }
  PrefixSums& Sums(RowScope scope) { return sums_[static_cast<int>(scope)]; }
  bool CountsChildren(RowScope scope) const { return expanded_ || scope == RowScope::All; }
  // Counts the children anew, from the first that has changed.
  void Recount(unsigned first_changed);
  void GrowInAncestors(RowScope scope, int by);

  TTree& tree_;
  TTreeItem* parent_;  // above the top level is a root that is no row
  unsigned position_ = 0;
  std::vector<std::unique_ptr<TTreeItem>> children_;
  std::array<PrefixSums, 2> sums_;  // by scope: the rows that each child stands for
  std::vector<std::wstring> texts_;
  mutable std::vector<MeasuredCell> measured_;
  bool multi_line_ = false;
  bool word_wrap_ = false;
  bool is_html_ = false;
  bool show_check_box_ = false;
  bool checked_ = false;
  bool enabled_ = true;
  bool expanded_ = false;
};

}  // namespace bv
