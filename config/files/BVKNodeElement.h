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

// Gives an element back to the memory that it was made in.
struct TBVKNodeElementDeleter {
  void operator()(TBVKNodeElement* element) const noexcept;
};
using TBVKNodeElementPtr = std::unique_ptr<TBVKNodeElement, TBVKNodeElementDeleter>;
using TBVKNodeElements = std::pmr::vector<TBVKNodeElementPtr>;

// Names are compared exactly. Whether XML allows them is the caller's concern.
class TBVKNodeElement : NonCopyable {
 public:
  struct Attribute {
    std::pmr::wstring Name;
    std::pmr::wstring Value;
  };

  // The element and all that it holds but its children are kept in `memory`, which must outlive it. A loaded file
  // keeps its elements in a few large blocks: allocating them one by one would take a good part of the time of loading.
  static TBVKNodeElementPtr Create(std::wstring_view tag,
                                   std::pmr::memory_resource* memory = std::pmr::new_delete_resource());

  std::wstring_view Tag() const { return {reinterpret_cast<const wchar_t*>(this + 1), tag_size_}; }
  // Null for a root.
  TBVKNodeElement* Parent() const { return parent_; }

  // Removes the attributes, the text and the children.
  void Clear();

  // In the order in which they were first set.
  std::span<const Attribute> Attributes() const { return attributes_; }
  int AttributeCount() const { return static_cast<int>(attributes_.size()); }
  // Null when there is none of that name.
  const std::pmr::wstring* FindAttribute(std::wstring_view name) const;
  // Returns whether that changed anything.
  bool SetAttribute(std::wstring_view name, std::wstring_view value);
  // Appends an attribute whose name the element does not have yet.
  void AppendAttribute(std::wstring_view name, std::wstring_view value);
  void ReserveAttributes(std::size_t count) { attributes_.reserve(count); }
  void RemoveAttribute(std::wstring_view name);

  const TBVKNodeElements& Children() const;
  int ChildCount() const;
  // Throws EListError for an index outside 0 .. ChildCount() - 1.
  TBVKNodeElement& Child(int index) const;
  // The first child with that tag, null when there is none. The time it takes does not grow with the children.
  TBVKNodeElement* FindChild(std::wstring_view tag) const;

  // Both append, and throw BVException for an empty tag.
  TBVKNodeElement& AddChild(TBVKNodeElementPtr child);
  TBVKNodeElement& NewChild(std::wstring_view tag) { return AddChild(Create(tag)); }

  // Frees the child. Removing the first child of a tag takes a time that does not grow with the children.
  void RemoveChild(const TBVKNodeElement& child);
  // Asks about each child once, in order. Returns whether any was removed.
  bool RemoveChildrenIf(const std::function<bool(const TBVKNodeElement&)>& doomed);

  // The element's own character content.
  std::pmr::wstring Text;

 private:
  friend struct TBVKNodeElementDeleter;
  struct FirstOfTag {
    std::size_t Slot;   // in children_
    std::size_t Count;  // of the children with that tag
  };
  struct ChildIndex {
    using Tagged = std::unordered_map<std::wstring_view, FirstOfTag>;
    using Entry = Tagged::iterator;
    explicit ChildIndex(std::size_t buckets) : Tags(buckets) {}
    // Its keys are the tags of the children in their slots.
    Tagged Tags;
    // A removed child leaves its slot empty, so that the later ones keep theirs, until the empty slots are more
    // than the children.
    std::size_t Removed = 0;
  };

  // The tag follows the element in the same block of memory, so that an element takes one allocation.
  TBVKNodeElement(std::size_t tag_size, std::pmr::memory_resource* memory)
      : Text(memory), tag_size_(tag_size), attributes_(memory), children_(memory) {}
  ~TBVKNodeElement() = default;
  static std::size_t BlockSize(std::size_t tag_size) { return sizeof(TBVKNodeElement) + tag_size * sizeof(wchar_t); }

  TBVKNodeElement* ScanChildren(std::wstring_view tag) const;
  void BuildIndex() const;
  // Closes the empty slots and drops the index.
  void DropIndex() const noexcept;
  // Frees the child in the entry's slot, and moves the entry on to the next child of that tag.
  void RemoveFirstOfTag(ChildIndex::Entry entry);

  const std::size_t tag_size_;
  std::pmr::vector<Attribute> attributes_;
  // Empty slots are closed when the children are handed out.
  mutable TBVKNodeElements children_;
  TBVKNodeElement* parent_ = nullptr;
  // Made by the first search among many children, so that loading does not pay for it. Without it, no slot is empty.
  mutable std::unique_ptr<ChildIndex> index_;
};

// Throws the BVException that refuses an empty tag.
[[noreturn]] void RaiseEmptyTag();

}  // namespace bv
