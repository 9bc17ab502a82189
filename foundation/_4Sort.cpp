#include "foundation/_4Sort.h"

#include <unordered_map>

#include "foundation/UnicodeHelper.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

constexpr std::size_t kPaddedDigits = 8;
constexpr int kPaddedRange = 100'000'000;

bool EndsWithMinusSign(std::wstring_view text) {
  if (!text.ends_with(L'-')) return false;
  text.remove_suffix(1);
  return text.empty() || text.find_last_of(L" ,.;") == text.size() - 1;
}

// Nothing when either text is no number.
std::optional<int> CompareNumbers(std::wstring_view a, std::wstring_view b, wchar_t separator) {
  const auto read = [separator](std::wstring_view text) { return text.empty() ? 0 : TryStrToFloat(text, separator); };
  const std::optional<long double> first = read(a);
  const std::optional<long double> second = read(b);
  if (!first || !second) return std::nullopt;
  return (*first > *second) - (*first < *second);
}

}  // namespace

std::wstring PadNumber(std::wstring_view run, std::wstring_view before) {
  int value = StrToInt(run);
  if (value > 0 && EndsWithMinusSign(before)) value = kPaddedRange - value;
  return WideFormatStr(L"%8.8d", {value});
}

std::wstring NaturalSortKey(std::wstring_view text) {
  std::wstring key;
  while (!text.empty()) {
    const std::wstring_view run = TakeDigits(text);
    if (run.empty()) {
      key += text.front();
      text.remove_prefix(1);
    } else if (run.size() <= kPaddedDigits) {
      key += PadNumber(run, key);
    } else {
      key += run;
    }
  }
  return key;
}

// Hashed, because filling a sorted map would cost more than the sort that it serves.
class TSortObject::NaturalKeyCache {
 public:
  std::wstring_view KeyOf(std::wstring_view text) {
    auto found = keys_.find(text);
    if (found == keys_.end()) found = keys_.emplace(text, NaturalSortKey(text)).first;
    return found->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    // Without noexcept the map stores each hash instead of computing it again.
    std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
  };

  std::unordered_map<std::wstring, std::wstring, Hash, std::equal_to<>> keys_;
};

TSortObject::TSortObject()
    : KeyCache(std::make_unique<NaturalKeyCache>()), decimal_separator_(UserDecimalSeparator()) {}

TSortObject::~TSortObject() = default;

void TSortObject::Swap(int /*i*/, int /*j*/) { ++SwapCount; }

int TSortObject::Compare(int /*i*/, int /*j*/) {
  ++CompareCount;
  return 0;
}

int TSortObject::Count() { throw Exception(L"Virtuelle Function wurde aufgerufen"); }

void TSortObject::Sort() {
  if (!IsSorted()) HeapSort();
}

bool TSortObject::IsSorted() {
  const int count = Count();
  for (int i = 1; i < count; ++i) {
    if (Compare(i - 1, i) > 0) return false;
  }
  return true;
}

// The parent of i is i / 2, so the root 0 has the single child 1. The order of the comparisons and swaps decides where
// equal elements end up, and users know their lists in that order.
void TSortObject::HeapSort() {
  const int count = Count();
  for (int i = 1; i < count; ++i) SiftUp(i);
  for (int last = count - 1; last > 0; --last) {
    Swap(0, last);
    SiftDown(last - 1);
  }
}

void TSortObject::SiftUp(int i) {
  for (; Compare(i, i / 2) > 0; i /= 2) Swap(i / 2, i);
}

void TSortObject::SiftDown(int last) {
  for (int parent = 0; 2 * parent <= last;) {
    int child = 2 * parent;
    if (child < last && Compare(child + 1, child) > 0) ++child;
    if (Compare(parent, child) >= 0) return;
    Swap(parent, child);
    parent = child;
  }
}

int TSortObject::CompareTyped(std::wstring_view a, std::wstring_view b, TCompareType type) {
  if (type == TCompareType::TextOrdinal) return WideCompareOrdinal(a, b);
  if (IsNaturalOrder(type)) return WideCompareNoCase(NaturalKey(a), NaturalKey(b));
  if (type == TCompareType::Number) {
    if (const auto order = CompareNumbers(a, b, decimal_separator_)) return *order;
  }
  return WideCompareNoCase(a, b);
}

std::wstring_view TSortObject::NaturalKey(std::wstring_view text) { return KeyCache->KeyOf(text); }

}  // namespace bv
