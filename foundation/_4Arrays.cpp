#include "foundation/_4Arrays.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr auto kKeyOf = [](const auto& item) { return std::wstring_view(item->Key); };

}  // namespace

void TIntList::Put(int index, int value) { items_[CheckIndex(index, items_.size())] = value; }

int TIntList::Add(int value) {
  items_.push_back(value);
  return Count() - 1;
}

void TIntList::Insert(int index, int value) { items_.insert(begin() + CheckIndex(index, items_.size() + 1), value); }

void TIntList::Delete(int index) { items_.erase(begin() + CheckIndex(index, items_.size())); }

int TIntList::operator[](int index) const { return items_[CheckIndex(index, items_.size())]; }

int TIntList::IndexOf(int value) const {
  const auto found = std::ranges::find(items_, value);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

template <class T>
auto BasicStringMap<T>::Locate(std::wstring_view key) const -> Place {
  const auto place =
      sorted_ ? std::ranges::lower_bound(items_, key, {}, kKeyOf) : std::ranges::find(items_, key, kKeyOf);
  return {static_cast<int>(place - items_.begin()), place != items_.end() && kKeyOf(*place) == key};
}

template <class T>
int BasicStringMap<T>::IndexOf(std::wstring_view key) const {
  const Place place = Locate(key);
  return place.Found ? place.Index : -1;
}

template <class T>
std::optional<T> BasicStringMap<T>::TryGetValue(std::wstring_view key) const {
  const Place place = Locate(key);
  if (!place.Found) return std::nullopt;
  return items_[place.Index]->Value;
}

template <class T>
auto BasicStringMap<T>::GetItem(int index) const -> const Item& {
  return *items_[CheckIndex(index, items_.size())];
}

template <class T>
T& BasicStringMap<T>::Slot(std::wstring_view key) {
  const Place place = Locate(key);
  if (!place.Found) items_.insert(items_.begin() + place.Index, std::make_unique<Item>(Item{std::wstring(key), T()}));
  return items_[place.Index]->Value;
}

template class BasicStringMap<int>;
template class BasicStringMap<std::wstring>;

void TMapStrToStr::SetValue(std::wstring_view key, std::wstring_view value) {
  Slot(key) = TextWithin(value.data(), value.size());
}

void TMapStrToStr::Delete(int index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

void TMapStrToStr::Assign(const TMapStrToStr* source) {
  if (source == this) return;
  Clear();
  if (!source) return;
  sorted_ = source->sorted_;
  for (const auto& item : source->items_) items_.push_back(std::make_unique<Item>(*item));
}

std::wstring TMapStrToStr::GetValueDef(std::wstring_view key, std::wstring_view default_value) const {
  const int index = IndexOf(key);
  return index < 0 ? std::wstring(default_value) : GetItem(index).Value;
}

std::wstring TMapStrToStr::GetKey(int index) const {
  return index >= 0 && index < Count() ? GetItem(index).Key : std::wstring();
}

void TMapStrToStr::SetSorted(bool sorted) {
  if (sorted && !sorted_) std::ranges::sort(items_, {}, kKeyOf);
  sorted_ = sorted;
}

}  // namespace bv
