#include "config/files/BVKNodeElement.h"

#include <algorithm>
#include <new>

#include "foundation/BVException.h"

namespace bv {
namespace {

// Up to this many children are searched faster than they are indexed.
constexpr std::size_t kMaxScannedChildren = 16;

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

TBVKNodeElement& TBVKNodeElement::Child(int index) const { return *children_[CheckIndex(index, children_.size())]; }

TBVKNodeElement* TBVKNodeElement::FindChild(std::wstring_view tag) const {
  if (children_.size() <= kMaxScannedChildren) return ScanChildren(tag);
  if (!index_) {
    auto index = std::make_unique<ChildIndex>(children_.size());
    for (const auto& child : children_) index->try_emplace(child->Tag(), child.get());
    index_ = std::move(index);
  }
  const auto found = index_->find(tag);
  return found == index_->end() ? nullptr : found->second;
}

TBVKNodeElement* TBVKNodeElement::ScanChildren(std::wstring_view tag) const {
  const auto found = std::ranges::find_if(children_, [tag](const auto& child) { return child->Tag() == tag; });
  return found == children_.end() ? nullptr : found->get();
}

TBVKNodeElement& TBVKNodeElement::AddChild(TBVKNodeElementPtr child) {
  if (child->tag_size_ == 0) RaiseEmptyTag();
  TBVKNodeElement& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  // Should memory run out, the index is gone rather than incomplete.
  if (auto index = std::move(index_)) {
    index->try_emplace(added.Tag(), &added);
    index_ = std::move(index);
  }
  return added;
}

void TBVKNodeElement::RemoveChild(const TBVKNodeElement& child) {
  const auto found = std::ranges::find(children_, &child, [](const auto& owned) { return owned.get(); });
  if (found == children_.end()) return;
  // Where tags repeat, a later child may now be the first of its tag.
  if (index_ && index_->size() < children_.size()) index_.reset();
  if (index_) index_->erase(child.Tag());
  children_.erase(found);
}

bool TBVKNodeElement::RemoveChildrenIf(const std::function<bool(const TBVKNodeElement&)>& doomed) {
  index_.reset();
  return std::erase_if(children_, [&doomed](const auto& child) { return doomed(*child); }) > 0;
}

}  // namespace bv
