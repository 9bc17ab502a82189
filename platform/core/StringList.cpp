#include "platform/core/StringList.h"

#include <algorithm>

#include "platform/core/Exception.h"

namespace bv {

template <class Char>
BasicStringList<Char>::BasicStringList(std::initializer_list<View> items) : items_(items.begin(), items.end()) {}

template <class Char>
auto BasicStringList<Char>::operator[](int index) const -> const String& {
  return items_[CheckIndex(index, items_.size())];
}

template <class Char>
int BasicStringList<Char>::Add(View item) {
  const auto place = sorted_ ? std::upper_bound(items_.begin(), items_.end(), item) : items_.end();
  const auto added = items_.insert(place, String(item));
  return static_cast<int>(added - items_.begin());
}

template <class Char>
void BasicStringList<Char>::Put(int index, View item) {
  String& slot = items_[CheckIndex(index, items_.size())];
  if (!sorted_) {
    slot = item;
    return;
  }
  const String copy(item);  // `item` may point into the list
  Delete(index);
  Add(copy);
}

template <class Char>
void BasicStringList<Char>::Delete(int index) {
  items_.erase(items_.begin() + CheckIndex(index, items_.size()));
}

template <class Char>
void BasicStringList<Char>::SetCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  items_.resize(count);
  if (sorted_) std::sort(items_.begin(), items_.end());
}

template <class Char>
int BasicStringList<Char>::IndexOf(View item) const {
  const auto found = sorted_ ? std::lower_bound(begin(), end(), item) : std::find(begin(), end(), item);
  return found != end() && *found == item ? static_cast<int>(found - begin()) : -1;
}

template <class Char>
void BasicStringList<Char>::SetSorted(bool sorted) {
  if (sorted && !sorted_) std::sort(items_.begin(), items_.end());
  sorted_ = sorted;
}

template class BasicStringList<char>;
template class BasicStringList<wchar_t>;

}  // namespace bv
