// Lists of wide or 8-bit texts that can keep themselves sorted. Texts compare by code unit.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

// An index outside the list throws EListError.
template <class Char>
class BasicStringList {
 public:
  using String = std::basic_string<Char>;
  using View = std::basic_string_view<Char>;

  BasicStringList() = default;
  BasicStringList(std::initializer_list<View> items);

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const String& operator[](int index) const;
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Appends, or inserts at the sorted place. Returns the index.
  int Add(View item);
  // Replaces an item; in a sorted list the new one moves to its sorted place.
  void Put(int index, View item);
  void Delete(int index);
  void Clear() { items_.clear(); }
  // Drops the last items or adds empty ones.
  void SetCount(int count);
  // Makes room for so many items, so that growing to that count cannot fail. Throws the standard library's exception
  // and changes nothing when there is no room.
  void Reserve(int count) { items_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  // Gives back the room beyond the items, as far as it can; never fails.
  void ShrinkToFit() noexcept { items_.shrink_to_fit(); }

  // The index of the first equal item, -1 when there is none. A sorted list is searched by bisection.
  int IndexOf(View item) const;
  bool Contains(View item) const { return IndexOf(item) >= 0; }

  bool Sorted() const { return sorted_; }
  // Switching on sorts the list; switching off keeps the present order.
  void SetSorted(bool sorted);

  // Same items in the same order.
  friend bool operator==(const BasicStringList& a, const BasicStringList& b) { return a.items_ == b.items_; }

 private:
  std::vector<String> items_;
  bool sorted_ = false;
};

extern template class BasicStringList<char>;
extern template class BasicStringList<wchar_t>;
using TStringList = BasicStringList<char>;
using TWideStringList = BasicStringList<wchar_t>;

}  // namespace bv
