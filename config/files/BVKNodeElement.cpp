#include "config/files/BVKNodeElement.h"

#include <algorithm>
#include <new>

#include "foundation/BVException.h"

namespace bv {
namespace {

// Up to this many children are searched faster than they are indexed.
constexpr std::size_t kMaxScannedChildren = 16;

const TBVKNodeElement* ElementOf(const TBVKNodeElementPtr& child) { return child.get(); }

}  // namespace

void RaiseEmptyTag() { throw BVException(L"Leere Tagnamen sind nicht zulässig"); }

void TBVKNodeElementDeleter::operator()(TBVKNodeElement* element) const noexcept {
  std::pmr::memory_resource* const memory = element->Text.get_allocator().resource();
  const std::size_t size = TBVKNodeElement::BlockSize(element->tag_size_);
  element->~TBVKNodeElement();
  memory->deallocate(element, size, alignof(TBVKNodeElement));
}

TBVKNodeElementPtr TBVKNodeElement::Create(std::wstring_view tag, std::pmr::memory_resource* memory) {
  void* const block = memory->allocate(BlockSize(tag.size()), alignof(TBVKNodeElement));
  // Nothing here throws.
  auto* const element = new (block) TBVKNodeElement(tag.size(), memory);
  std::ranges::copy(tag, reinterpret_cast<wchar_t*>(element + 1));
  return TBVKNodeElementPtr(element);
}

void TBVKNodeElement::Clear() {
  attributes_.clear();
  Text.clear();
  index_.reset();
  children_.clear();
}

const std::pmr::wstring* TBVKNodeElement::FindAttribute(std::wstring_view name) const {
  const auto found = std::ranges::find(attributes_, name, &Attribute::Name);
  return found == attributes_.end() ? nullptr : &found->Value;
}

bool TBVKNodeElement::SetAttribute(std::wstring_view name, std::wstring_view value) {
  const auto found = std::ranges::find(attributes_, name, &Attribute::Name);
  if (found != attributes_.end()) return AssignIfChanged(found->Value, value);
  AppendAttribute(name, value);
  return true;
}

void TBVKNodeElement::AppendAttribute(std::wstring_view name, std::wstring_view value) {
  std::pmr::memory_resource* memory = attributes_.get_allocator().resource();
  attributes_.push_back({std::pmr::wstring(name, memory), std::pmr::wstring(value, memory)});
}

void TBVKNodeElement::RemoveAttribute(std::wstring_view name) {
  std::erase_if(attributes_, [name](const Attribute& attribute) { return attribute.Name == name; });
}

const TBVKNodeElements& TBVKNodeElement::Children() const {
  if (index_ && index_->Removed > 0) DropIndex();
  return children_;
}

int TBVKNodeElement::ChildCount() const { return static_cast<int>(children_.size() - (index_ ? index_->Removed : 0)); }

TBVKNodeElement& TBVKNodeElement::Child(int index) const {
  const TBVKNodeElements& children = Children();
  return *children[CheckIndex(index, children.size())];
}

TBVKNodeElement* TBVKNodeElement::FindChild(std::wstring_view tag) const {
  if (!index_) {
    if (children_.size() <= kMaxScannedChildren) return ScanChildren(tag);
    BuildIndex();
  }
  const auto found = index_->Tags.find(tag);
  return found == index_->Tags.end() ? nullptr : children_[found->second.Slot].get();
}

TBVKNodeElement* TBVKNodeElement::ScanChildren(std::wstring_view tag) const {
  const auto found = std::ranges::find_if(children_, [tag](const auto& child) { return child->Tag() == tag; });
  return found == children_.end() ? nullptr : found->get();
}

void TBVKNodeElement::BuildIndex() const {
  auto index = std::make_unique<ChildIndex>(children_.size());
  for (std::size_t slot = 0; slot < children_.size(); ++slot) {
    ++index->Tags.try_emplace(children_[slot]->Tag(), FirstOfTag{slot, 0}).first->second.Count;
  }
  index_ = std::move(index);
}

void TBVKNodeElement::DropIndex() const noexcept {
  if (!index_) return;
  if (index_->Removed > 0) std::erase(children_, nullptr);
  index_.reset();
}

TBVKNodeElement& TBVKNodeElement::AddChild(TBVKNodeElementPtr child) {
  if (child->tag_size_ == 0) RaiseEmptyTag();
  TBVKNodeElement& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  if (index_) {
    try {
      ++index_->Tags.try_emplace(added.Tag(), FirstOfTag{children_.size() - 1, 0}).first->second.Count;
    } catch (...) {
      // Should memory run out, the index is gone rather than incomplete.
      DropIndex();
      throw;
    }
  }
  return added;
}

void TBVKNodeElement::RemoveChild(const TBVKNodeElement& child) {
  if (child.parent_ != this) return;
  if (index_) {
    const auto entry = index_->Tags.find(child.Tag());
    if (children_[entry->second.Slot].get() == &child) return RemoveFirstOfTag(entry);
    DropIndex();
  }
  children_.erase(std::ranges::find(children_, &child, ElementOf));
}

void TBVKNodeElement::RemoveFirstOfTag(ChildIndex::Entry entry) {
  ChildIndex& index = *index_;
  const std::size_t slot = entry->second.Slot;
  const TBVKNodeElement& child = *children_[slot];
  if (entry->second.Count == 1) {
    index.Tags.erase(entry);
  } else {
    // The key views the tag of the child in the first slot, and so moves on with it.
    std::size_t next = slot + 1;
    while (!children_[next] || children_[next]->Tag() != child.Tag()) ++next;
    auto moved = index.Tags.extract(entry);
    moved.key() = children_[next]->Tag();
    moved.mapped() = {next, moved.mapped().Count - 1};
    index.Tags.insert(std::move(moved));
  }
  children_[slot].reset();
  ++index.Removed;
  while (!children_.empty() && !children_.back()) {
    children_.pop_back();
    --index.Removed;
  }
  if (index.Removed * 2 > children_.size()) DropIndex();
}

bool TBVKNodeElement::RemoveChildrenIf(const std::function<bool(const TBVKNodeElement&)>& doomed) {
  DropIndex();
  return std::erase_if(children_, [&doomed](const auto& child) { return doomed(*child); }) > 0;
}

}  // namespace bv
