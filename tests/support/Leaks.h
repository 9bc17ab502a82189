// Counts what the process holds of Windows, to find leaks.
#pragma once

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

}  // namespace bv::test
