/*
 * Checks that the time to wrap one long line grows roughly with its length, by comparing lines of
 * 20,000 and 2,000 characters; quadratic work would give a ratio near 100.
 */
#include "bench/Bench.h"
#include "ui/controls/MixedTextLayout.h"

namespace bv::bench {
namespace {

constexpr int kTurns = 5;

std::wstring LineOf(std::size_t length) {
  std::wstring line;
  while (line.size() < length) line += L"Sechskantschraube M8, verzinkt; mit Scheibe und Mutter ";
  // Cuts the last repetition: 37 copies of 55 characters make 2,035, of which 2,000 stay.
  line.resize(length);
  return line;
}

TEST_CASE("wrap a long line") {
  const std::wstring long_line = LineOf(20'000), short_line = LineOf(2'000);
  const TFont font;
  const auto [wrapping, reference] = BestTimesInTurns(kTurns, {[&] { WrapTextToWidth(long_line, font, 300); }},
                                                      {[&] { WrapTextToWidth(short_line, font, 300); }});
  Report("WrapTextToWidth of one line of 20,000 characters", "2,000 characters", wrapping, reference, 15);
}

}  // namespace
}  // namespace bv::bench
