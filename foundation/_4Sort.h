// Heap sort over any sequence that can count, compare and swap its elements, and the ways in which texts compare.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"

namespace bv {

// The values 3 to 5 are natural order too; any value without a meaning compares like TextNoCase.
enum class TCompareType : std::uint8_t {
  TextNoCase = 0,
  Number = 1,   // in the user's format; an empty text is 0, and a text that is no number compares like TextNoCase
  Natural = 2,  // runs of digits by their value, the rest like TextNoCase
  LastNatural = 5,
  TextOrdinal = 6,
};

constexpr bool IsNaturalOrder(TCompareType type) {
  return type >= TCompareType::Natural && type <= TCompareType::LastNatural;
}

// The value of a run of at most 8 digits, written with 8. When `before` ends in a minus sign that is its first
// character or follows one of " ,.;", the run is negative and its complement is written.
std::wstring PadNumber(std::wstring_view run, std::wstring_view before);

// `text` with PadNumber applied to each run of at most 8 digits.
std::wstring NaturalSortKey(std::wstring_view text);

// A descendant overrides Swap, Compare and Count; the first two call the inherited ones, which count the calls.
class TSortObject : NonCopyable {
 public:
  TSortObject();
  virtual ~TSortObject();

  virtual void Swap(int i, int j);
  // Negative when element i belongs before element j, positive when it belongs after it.
  virtual int Compare(int i, int j);
  // Throws unless overridden.
  virtual int Count();

  // Ascending and not stable, but a sequence that is in order is left untouched. An exception of a descendant leaves
  // the elements in the order reached.
  void Sort();
  bool IsSorted();
  void HeapSort();

  // -1, 0 or 1.
  int CompareTyped(std::wstring_view a, std::wstring_view b, TCompareType type);
  // NaturalSortKey, computed once for each text. Valid as long as this object.
  std::wstring_view NaturalKey(std::wstring_view text);

  int SwapCount = 0;
  int CompareCount = 0;

 private:
  class NaturalKeyCache;

  void SiftUp(int i);
  void SiftDown(int last);

  std::unique_ptr<NaturalKeyCache> KeyCache;
  const wchar_t decimal_separator_;
};

}  // namespace bv
