/*
 * Small base types are checked here: the texts of exceptions, the growth of memory streams and
 * rounding. The stream cases watch Capacity beside Size, as the block held is what they are about.
 * Where growth has to fail or find little room, they also check that content, block and position
 * survive.
 */
#include "foundation/BVException.h"
#include "foundation/FastMemoryStream.h"
#include "foundation/_4Math.h"
#include "platform/core/Exception.h"
#include "tests/support/AddressSpace.h"
#include "tests/support/Test.h"

namespace bv::test {

TEST_CASE("only a BVException keeps characters that the ANSI code page lacks") {
  // The code page has ä, as byte 0xE4, but not я, which turns into a question mark. A plain
  // Exception loses that letter for the wide message too.
  CHECK(std::string(BVException(L"äя").what()) == "\xE4?");
  CHECK(GetExceptionWideMessage(BVException(L"äя")) == L"äя");
  CHECK(GetExceptionWideMessage(Exception(L"äя")) == L"ä?");
}

TEST_CASE("a fast memory stream grows in its steps") {
  for (const auto& [large, step] : {std::pair{false, 8192u}, {true, 32768u}}) {
    TFastMemoryStream stream(large);
    stream.Write("x");
    CHECK(stream.Capacity() == step);
    // Fills the first step to its last byte without growth, so the next single byte adds a second
    // step.
    stream.Write(std::string(step - 1, 'y'));
    CHECK(stream.Capacity() == step);
    stream.Write("z");
    CHECK(stream.Capacity() == 2 * step);
    stream.SetSize(step + 1);
    // SetSize takes exactly what is asked for, without rounding up to a step.
    CHECK(stream.Capacity() == step + 1);
    CHECK((stream.Bytes().starts_with("xy") && stream.Bytes().ends_with("yz")));
    stream.SetSize(0);
    CHECK(stream.Capacity() == 0);
  }
}

TEST_CASE("a fast memory stream grows in proportion to its size, and keeps its content when it cannot grow") {
  constexpr std::size_t kSize = 4 << 20;
  for (const auto& [large, step] : {std::pair{false, 8192u}, {true, 32768u}}) {
    TFastMemoryStream stream(large);
    const std::string piece(100, 'x');
    std::size_t capacity = 0;
    while (stream.Size() < kSize) {
      stream.Write(piece);
      // Only writes that made the stream grow are measured.
      if (stream.Capacity() == capacity) continue;
      CAPTURE(stream.Size());
      CHECK(stream.Capacity() % step == 0);
      // With a step of 8192 and the first block full, growth at size 8200 must give at least
      // 12,288 and less than 20,492, which leaves 16,384 as the one multiple of the step.
      CHECK(stream.Capacity() >= capacity + capacity / 2);
      CHECK(stream.Capacity() < stream.Size() + stream.Size() / 2 + step);
      capacity = stream.Capacity();
    }

    // Neither the start nor the end, so a failed SetSize that moves the position is noticed.
    stream.SetPosition(3);
    const std::string_view bytes = stream.Bytes();
    CHECK(Thrown<EStreamError>([&] { stream.SetSize(INT32_MAX); }) ==
          L"Expandieren des Speicher-Stream wegen Speichermangel nicht möglich");
    // The same address shows that the old block was kept and not copied.
    CHECK((stream.Bytes().data() == bytes.data() && stream.Bytes().size() == bytes.size()));
    CHECK(stream.Capacity() == capacity);
    CHECK(stream.Position() == 3);
  }
}

TEST_CASE("a memory stream that has no room to grow by half grows by what it needs") {
  constexpr std::size_t kSize = 64 << 20, kRoomLeft = 80 << 20;
  TFastMemoryStream fast;
  TMemoryStream plain;
  for (TMemoryStream* stream : {static_cast<TMemoryStream*>(&fast), &plain}) {
    stream->SetSize(kSize);
    // Taken after the stream has its 64 MiB and given back at the end of each pass. Growing by
    // half would need a block of 96 MiB, more than the 80 MiB of room.
    const AddressSpaceTaken taken(kRoomLeft);
    stream->SetPosition(kSize);
    stream->Write("x");
    CHECK(stream->Size() == kSize + 1);
    CHECK(stream->Capacity() < kSize + kSize / 4);
  }
  // The fast stream falls back to one step, the plain one to the single byte it needs.
  CHECK(fast.Capacity() == kSize + fast.GrowStep);
  CHECK(plain.Capacity() == kSize + 1);
}

TEST_CASE("halves round away from zero") {
  for (const auto& [value, rounded] : {std::pair{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.4, 0}}) {
    CHECK(RoundHalfAway(value) == rounded);
  }
}

}  // namespace bv::test
