/*
 * Runs a reader on the intact sample and then on copies with one to four random faults each. Feed
 * seeds a generator with the variant's number, lets Damage change a copy, and passes the result on
 * in a buffer of exactly its size. A std::exception from the reader is swallowed, but only for
 * damaged data.
 */
#include "tests/support/Mutator.h"

#include <doctest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace bv::test {
namespace {

constexpr int kDefaultVariants = 200;
// For char the cast keeps the low byte: 0xD800 becomes 0, and 0xFFFE becomes 0xFE.
constexpr unsigned kEdgeValues[] = {0, 1, 0x7F, 0x80, 0xFF, 0xD800, 0xDC00, 0xFFFE, 0xFFFF};

template <class Char>
void Damage(std::basic_string<Char>& data, std::mt19937& random) {
  // An earlier fault may have cut everything off, and below(0) would divide by zero.
  if (data.empty()) return;
  const auto below = [&random](std::size_t limit) { return random() % limit; };
  // Headers are short, and decide most.
  const std::size_t at = below(below(4) == 0 ? std::min<std::size_t>(data.size(), 64) : data.size());
  // Stays within the data: with 10 units and `at` 8, the length is 1 or 2.
  const std::size_t length = 1 + below(std::min<std::size_t>(data.size() - at, 32));
  const auto edge = static_cast<Char>(kEdgeValues[below(std::size(kEdgeValues))]);
  switch (below(8)) {
    case 0: data[at] = static_cast<Char>(data[at] ^ (1 << below(8))); break;
    case 1: data[at] = static_cast<Char>(random()); break;
    case 2: data[at] = data[below(data.size())]; break;
    case 3: std::fill_n(&data[at], std::min<std::size_t>(length, 4), edge); break;
    case 4: data.erase(at, length); break;
    case 5: data.insert(below(data.size()), data.substr(at, length)); break;
    case 6: data.insert(at, length, data[at]); break;
    default: data.resize(at); break;
  }
}

template <class Char>
void Feed(std::basic_string_view<Char> sample, const std::function<void(std::basic_string_view<Char>)>& read) {
  REQUIRE_NOTHROW(read(sample));
  const char* wanted = std::getenv("MUTATIONS");
  const int count = wanted ? std::atoi(wanted) : kDefaultVariants;
  for (int variant = 0; variant < count; ++variant) {
    CAPTURE(variant);
    // The seed is the index alone, so variant 17 is the same however many are run.
    std::mt19937 random(variant);
    std::basic_string<Char> data(sample);
    for (unsigned faults = 1 + random() % 4; faults > 0; --faults) Damage(data, random);
    // Without a terminator, which would hide a reader that runs past the end.
    const std::vector<Char> exact(data.begin(), data.end());
    try {
      read({exact.data(), exact.size()});
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): refusing is a good answer
    }
  }
}

}  // namespace

void FeedDamaged(std::string_view sample, const std::function<void(std::string_view)>& read) { Feed(sample, read); }
void FeedDamaged(std::wstring_view sample, const std::function<void(std::wstring_view)>& read) { Feed(sample, read); }

}  // namespace bv::test
