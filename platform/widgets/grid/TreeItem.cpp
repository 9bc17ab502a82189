#include "platform/widgets/grid/TreeItem.h"

#include "platform/core/Exception.h"
#include "platform/widgets/grid/Tree.h"

namespace bv {

int TTreeItem::Level() const {
  int level = 0;
  for (const TTreeItem* above = Parent(); above; above = above->Parent()) ++level;
  return level;
}

bool TTreeItem::IsBelow(const TTreeItem& ancestor) const {
  const TTreeItem* above = parent_;
  while (above && above != &ancestor) above = above->parent_;
  return above != nullptr;
}

int TTreeItem::Index(RowScope scope) const {
  int index = -1;
  for (auto* item = scope == RowScope::All ? this : &NearestDisplayed(); item->parent_; item = item->parent_) {
    index += 1 + item->parent_->Sums(scope).Before(item->position_);
  }
  return index;
}

const TTreeItem& TTreeItem::NearestDisplayed() const {
  const TTreeItem* displayed = this;
  for (const TTreeItem* above = Parent(); above; above = above->Parent()) {
    if (!above->expanded_) displayed = above;
  }
  return *displayed;
}

TTreeItem* TTreeItem::Next(RowScope scope) const {
  if (HasChildren() && CountsChildren(scope)) return children_.front().get();
  for (const TTreeItem* item = this; item->parent_; item = item->parent_) {
    const auto& siblings = item->parent_->children_;
    if (item->position_ + 1 < siblings.size()) return siblings[item->position_ + 1].get();
  }
  return nullptr;
}

std::wstring TTreeItem::Text(int column) const {
  if (tree_.IsVirtual()) return tree_.virtual_text_(*this, column);
  return static_cast<std::size_t>(column) < texts_.size() ? texts_[column] : std::wstring();
}

std::wstring TTreeItem::PlainText(int column) const {
  return is_html_ ? PlainTextOf(ParseHtml(Text(column), TextFormat::Html)) : Text(column);
}

void TTreeItem::SetText(int column, std::wstring_view text) {
  if (column < 0) RaiseListIndexError(column);
  if (static_cast<std::size_t>(column) >= texts_.size()) {
    if (text.empty()) return;
    texts_.resize(column + 1);
  }
  if (AssignIfChanged(texts_[column], text)) ContentChanged();
}

void TTreeItem::SetChecked(bool checked) {
  if (AssignIfChanged(checked_, checked)) tree_.RowLooksChanged();
}

void TTreeItem::SetEnabled(bool enabled) {
  if (AssignIfChanged(enabled_, enabled)) tree_.RowLooksChanged();
}

void TTreeItem::SetExpanded(bool expanded) {
  if (!AssignIfChanged(expanded_, expanded)) return;
  const int below = Sums(RowScope::Displayed).Total();
  GrowInAncestors(RowScope::Displayed, expanded ? below : -below);
  tree_.ExpandedChanged(*this);
}

bool TTreeItem::Selected() const { return tree_.Selection().Has(*this); }

void TTreeItem::SetSelected(bool selected) { tree_.Selection().Set(*this, selected); }

void TTreeItem::SetShape(bool& flag, bool value) {
  if (AssignIfChanged(flag, value)) ContentChanged();
}

void TTreeItem::ContentChanged() {
  measured_.clear();
  tree_.RowChanged(*this);
}

void TTreeItem::Recount(unsigned first_changed) {
  for (const RowScope scope : {RowScope::All, RowScope::Displayed}) {
    PrefixSums& sums = Sums(scope);
    const int before = sums.Total();
    sums.Truncate(first_changed);
    for (unsigned position = first_changed; position < children_.size(); ++position) {
      TTreeItem& child = *children_[position];
      child.position_ = position;
      sums.Append(1 + (child.CountsChildren(scope) ? child.Sums(scope).Total() : 0));
    }
    if (CountsChildren(scope)) GrowInAncestors(scope, sums.Total() - before);
  }
}

void TTreeItem::GrowInAncestors(RowScope scope, int by) {
  for (TTreeItem* item = this; item->parent_; item = item->parent_) {
    item->parent_->Sums(scope).Grow(item->position_, by);
    if (!item->parent_->CountsChildren(scope)) break;
  }
}

}  // namespace bv
