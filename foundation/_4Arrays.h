// A list of integers and two maps keyed by wide strings. Keys compare by code unit, with case. An index outside a
// container throws EListError unless the operation says otherwise. The table of texts is in 2DStringArray.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

class TIntList {
 public:
  virtual ~TIntList() = default;

  virtual void Put(int index, int value);
  // Appends and returns the index.
  virtual int Add(int value);
  // Inserts before `index`, which may be Count().
  void Insert(int index, int value);
  void Delete(int index);
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  int operator[](int index) const;
  // The index of the first equal item, -1 when there is none.
  int IndexOf(int value) const;
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<int> items_;
};

// What the two maps share: unique keys with a value each, sorted and searched by bisection or in the order of their
// arrival.
template <class T>
class BasicStringMap {
 public:
  struct Item {
    std::wstring Key;
    T Value;
  };

  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  // -1 when the key is absent.
  int IndexOf(std::wstring_view key) const;
  std::optional<T> TryGetValue(std::wstring_view key) const;
  const Item& GetItem(int index) const;

 protected:
  // The value of `key`, which is added when it is absent.
  T& Slot(std::wstring_view key);

  // By pointer, so that an insertion into a large map has little to move.
  std::vector<std::unique_ptr<Item>> items_;
  bool sorted_ = true;

 private:
  struct Place {
    int Index;  // of the key, or where it belongs
    bool Found;
  };
  Place Locate(std::wstring_view key) const;
};

extern template class BasicStringMap<int>;
extern template class BasicStringMap<std::wstring>;

// Always sorted.
class TMapStrToInt : public BasicStringMap<int> {
 public:
  void SetValue(std::wstring_view key, int value) { Slot(key) = value; }
};

// Sorted when created.
class TMapStrToStr : public BasicStringMap<std::wstring> {
 public:
  // The value is cut at its first NUL. A key that is there keeps its place.
  void SetValue(std::wstring_view key, std::wstring_view value);
  // Does nothing for an index outside the map.
  void Delete(int index);
  void Remove(std::wstring_view key) { Delete(IndexOf(key)); }
  // Takes the items and the sorted setting of `source`; null only clears.
  void Assign(const TMapStrToStr* source);

  int FindKey(std::wstring_view key) const { return IndexOf(key); }
  std::wstring GetValueDef(std::wstring_view key, std::wstring_view default_value) const;
  // Empty for an index outside the map.
  std::wstring GetKey(int index) const;

  bool GetSorted() const { return sorted_; }
  // Switching on sorts the keys; switching off keeps the present order.
  void SetSorted(bool sorted);
};

}  // namespace bv
