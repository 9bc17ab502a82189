#include <string>

#include "bench/Bench.h"
#include "foundation/FastMemoryStream.h"

namespace bv::bench {
namespace {

// A run takes a tenth of a second, in which a busy spell of the machine would fall on one side only: the rows take
// turns with their references.
constexpr int kTurns = 5;

template <class Stream>
void WriteByteByByte(std::size_t size) {
  Stream stream;
  for (std::size_t written = 0; written < size; ++written) stream.Write("x");
  CHECK(stream.Size() == size);
}

}  // namespace

TEST_CASE("write a fast memory stream byte by byte") {
  constexpr std::size_t kSize = 10'000'000;
  constexpr int kRuns = 3;
  // Grown in steps of 8 KiB, the stream took some 6 times as long as the memory stream, which grows by half.
  constexpr double kLimit = 2;
  const auto [fast, plain] = BestTimesInTurns(kTurns, {[] { WriteByteByByte<TFastMemoryStream>(kSize); }},
                                              {[] { WriteByteByByte<TMemoryStream>(kSize); }}, kRuns);
  Report("write 10 MB byte by byte into a TFastMemoryStream", "into a TMemoryStream", fast, plain, kLimit);
}

}  // namespace bv::bench
