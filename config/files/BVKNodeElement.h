// One element of a configuration file's tree.
#pragma once

#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Scope.h"

namespace bv {

// How far below the root an element may lie. Reading and creating both keep to it, which bounds every recursion over
// a tree.
inline constexpr int kMaxElementDepth = 1000;

class TBVKNodeElement;
using TBVKNodeElements = std::vector<std::unique_ptr<TBVKNodeElement>>;

// Names are compared exactly. Whether XML allows them is the caller's concern.
class TBVKNodeElement : NonCopyable {
 public:
  struct Attribute {
    std::wstring Name;
    std::wstring Value;
  };

  // The tag and the text are kept in `memory`, which must outlive the element.
  explicit TBVKNodeElement(std::wstring_view tag, std::pmr::memory_resource* memory = std::pmr::new_delete_resource())
      : Text(memory), tag_(tag, memory) {}

  std::wstring_view Tag() const { return tag_; }
  // Null for a root.
  TBVKNodeElement* Parent() const { return parent_; }

  // Removes the attributes, the text and the children.
  void Clear();

  // In the order in which they were first set.
  std::span<const Attribute> Attributes() const { return attributes_; }
  int AttributeCount() const { return static_cast<int>(attributes_.size()); }
  // Null when there is none of that name.
  const std::wstring* FindAttribute(std::wstring_view name) const;
  // Returns whether that changed anything.
  bool SetAttribute(std::wstring_view name, std::wstring_view value);
  // Replaces all attributes. No name may occur twice.
  void AssignAttributes(std::vector<Attribute> attributes) { attributes_ = std::move(attributes); }
  void RemoveAttribute(std::wstring_view name);

  const TBVKNodeElements& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws EListError for an index outside 0 .. ChildCount() - 1.
  TBVKNodeElement& Child(int index) const;
  // The first child with that tag, null when there is none. The time it takes does not grow with the children.
  TBVKNodeElement* FindChild(std::wstring_view tag) const;

  // Both append, and throw BVException for an empty tag.
  TBVKNodeElement& AddChild(std::unique_ptr<TBVKNodeElement> child);
  TBVKNodeElement& NewChild(std::wstring_view tag) { return AddChild(std::make_unique<TBVKNodeElement>(tag)); }

  // Frees the child.
  void RemoveChild(const TBVKNodeElement& child);
  // Asks about each child once, in order. Returns whether any was removed.
  bool RemoveChildrenIf(const std::function<bool(const TBVKNodeElement&)>& doomed);

  // The element's own character content.
  std::pmr::wstring Text;

 private:
  // The first child of each tag. Its keys are the children's own tags.
  using ChildIndex = std::unordered_map<std::wstring_view, TBVKNodeElement*>;

  TBVKNodeElement* ScanChildren(std::wstring_view tag) const;

  const std::pmr::wstring tag_;
  std::vector<Attribute> attributes_;
  TBVKNodeElements children_;
  TBVKNodeElement* parent_ = nullptr;
  // Made by the first search among many children, so that loading does not pay for it.
  mutable std::unique_ptr<ChildIndex> index_;
};

// Throws the BVException that refuses an empty tag.
[[noreturn]] void RaiseEmptyTag();

}  // namespace bv
