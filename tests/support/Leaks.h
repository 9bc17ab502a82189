// Counts what the process holds of Windows and of the C heap, to find leaks.
#pragma once

#include <cstdint>
#include <functional>

namespace bv::test {

struct ResourceCounts {
  int Windows = 0;
  int GdiObjects = 0;
  int Handles = 0;
};

ResourceCounts CountResources();

// Fails the test when `rounds` calls of `round` leave more behind than there was after a first one.
void CheckNoLeaks(const std::function<void()>& round, int rounds = 200);

// The bytes that the C heap has handed out and not yet been given back, with its own overhead for each.
std::int64_t HeapBytesInUse();

// Fails the test when `rounds` calls of `round` leave the C heap holding more than there was after a first one.
void CheckHeapHeld(const std::function<void()>& round, int rounds);

}  // namespace bv::test
