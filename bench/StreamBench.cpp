#include <string>

#include "bench/Bench.h"
#include "foundation/FastMemoryStream.h"
#include "platform/html/HtmlParser.h"

namespace bv::bench {
namespace {

// A run takes from a few hundredths of a millisecond to a tenth of a second, in which a busy spell of the machine would
// fall on one side only: the rows take turns with their references.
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

TEST_CASE("parse HTML with comments that do not end") {
  constexpr std::size_t kOpeners = 2'500;
  // Each opener searched the rest of the text for the comment's end, and ten times the openers took some 100 times as
  // long.
  constexpr double kLimit = 30;
  const auto openers = [](std::size_t count) {
    std::wstring text;
    for (std::size_t opener = 0; opener < count; ++opener) text += L"<!--";
    return text;
  };
  const std::wstring many = openers(10 * kOpeners), few = openers(kOpeners);
  const auto parse = [](const std::wstring& text) {
    return [&text] { CHECK(PlainTextOf(ParseHtml(text, TextFormat::Html)) == text); };
  };
  const auto [many_time, few_time] = BestTimesInTurns(kTurns, {parse(many)}, {parse(few)});
  Report("parse HTML of 25,000 comment openers without an end", "2,500 openers", many_time, few_time, kLimit);
}

}  // namespace bv::bench
