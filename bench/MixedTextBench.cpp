#include "bench/Bench.h"
#include "ui/controls/MixedTextLayout.h"

namespace bv::bench {
namespace {

double TimeToWrap(std::size_t length) {
  std::wstring line;
  while (line.size() < length) line += L"Sechskantschraube M8, verzinkt; mit Scheibe und Mutter ";
  line.resize(length);
  const TFont font;
  return BestTime([&] { WrapTextToWidth(line, font, 300); });
}

TEST_CASE("wrap a long line") {
  Report("WrapTextToWidth of one line of 20,000 characters", "2,000 characters", TimeToWrap(20'000), TimeToWrap(2'000),
         15);
}

}  // namespace
}  // namespace bv::bench
