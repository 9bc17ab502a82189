/*
 * Runs the heap sort of TSortObject through a small subclass, then checks natural sort keys and
 * typed comparison. NumberSort supplies count, compare and swap over a vector and logs them, so
 * the tests can pin both the exact call sequence and the final order. It sorts in its constructor,
 * so each object is already sorted when a test reads it.
 */
#include <algorithm>
#include <vector>

#include "foundation/_4Sort.h"
#include "platform/core/Numbers.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

// Notes its calls: "c01" compares and "s01" swaps the elements 0 and 1.
struct NumberSort : TSortObject {
  // Values and Calls are both built before the body runs, and virtual calls made there already
  // reach the overrides below.
  explicit NumberSort(std::vector<int> values) : Values(std::move(values)) { Sort(); }

  int Count() override { return static_cast<int>(Values.size()); }
  int Compare(int i, int j) override {
    TSortObject::Compare(i, j);
    Calls += 'c' + std::to_string(i) + std::to_string(j) + ' ';
    // The sign gives the order, so this holds only while the difference fits in an int.
    return Values.at(i) - Values.at(j);
  }
  void Swap(int i, int j) override {
    TSortObject::Swap(i, j);
    Calls += 's' + std::to_string(i) + std::to_string(j) + ' ';
    std::swap(Values.at(i), Values.at(j));
  }

  std::vector<int> Values;
  std::string Calls;
};

}  // namespace

TEST_CASE("the heap sort keeps its order of comparisons and swaps") {
  CHECK(NumberSort({7}).Calls.empty());
  // Ordered input, equal neighbours included, costs one pass over the neighbours and no swap.
  CHECK(NumberSort({1, 1, 2}).Calls == "c01 c12 ");
  const NumberSort sort({1, 3, 2});
  // 3 before 2 fails the pass at c12. The swaps then give 3 1 2, 3 2 1, 1 2 3, 2 1 3 and finally 1
  // 2 3.
  CHECK(sort.Calls == "c01 c12 c10 s01 c00 c21 s12 c10 s02 c10 c01 s01 s01 c00 ");
  CHECK(sort.CompareCount == 9);
  CHECK(sort.SwapCount == 5);
  CHECK(Thrown([] { TSortObject().Sort(); }) == L"Virtuelle Function wurde aufgerufen");
}

TEST_CASE("the heap sort orders every permutation") {
  const std::vector sorted{1, 2, 2, 3, 4, 5, 6};
  // Starting from the sorted order, the loop ends when the permutations wrap round to it, after
  // 2519 others.
  std::vector values = sorted;
  while (std::ranges::next_permutation(values).found) REQUIRE(NumberSort(values).Values == sorted);
}

TEST_CASE("natural keys pad numbers and complement negative ones") {
  // A negative number becomes 100000000 minus its digits, so -10 (99999990) sorts before -5
  // (99999995). A minus right after a letter is no sign, and nine digits stay as they are.
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {L"Teil 9a", L"Teil 00000009a"}, {L"-10", L"-99999990"},           {L"b -5", L"b -99999995"},
      {L"a-5", L"a-00000005"},         {L"1;-0", L"00000001;-00000000"}, {L"x123456789", L"x123456789"}};
  for (const auto& [text, key] : cases) CHECK(NaturalSortKey(text) == key);
}

TEST_CASE("texts compare by their type") {
  using enum TCompareType;
  // Built with the user's own decimal separator, so that the case holds under any regional
  // setting.
  const std::wstring one_and_a_half = FloatToStr(1.5, UserDecimalSeparator());
  const struct {
    std::wstring_view A, B;
    TCompareType Type;
    int Order;
  } cases[] = {
      {L"abc", L"ABC", TextNoCase, 0},
      {L"ABC", L"abc", TextOrdinal, -1},
      {L"abc", L"ABC", TCompareType{7}, 0},
      {L"2", L"10", Number, -1},
      {L"", L"0", Number, 0},
      {one_and_a_half, L"15e-1", Number, 0},
      {L"2x", L"10", Number, 1},
      {L"a9", L"A10", Natural, -1},
      {L"-10", L"-5", LastNatural, -1},
  };
  TSortObject sort;
  for (const auto& each : cases) {
    CAPTURE(each.A);
    CHECK(sort.CompareTyped(each.A, each.B, each.Type) == each.Order);
    // Swapping the sides must negate the result, or a sort could contradict itself.
    CHECK(sort.CompareTyped(each.B, each.A, each.Type) == -each.Order);
  }
}

}  // namespace bv::test
