/*
 * Counts the process's windows, GDI objects and handles, and the bytes its C heap has handed out,
 * by asking Windows afresh each time. Both checks run the round once, take a baseline, run it
 * `rounds` times more and compare. What a first round makes and keeps is therefore in the
 * baseline, and only growth after it fails.
 */
#include "tests/support/Leaks.h"

#include <doctest.h>
#include <malloc.h>

#include "platform/core/Win32.h"

namespace bv::test {
namespace {

// Wine's GetGuiResources and GetProcessHandleCount answer 0, so the handle tables are probed slot by slot.
constexpr UINT_PTR kGdiSlots = 0x4000;
// Handle values are multiples of four, so these slots reach up to 0x7FF * 4 = 0x1FFC.
constexpr UINT_PTR kHandleSlots = 0x800;

int CountWindowsBelow(HWND parent) {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A window of another process is skipped with all below it.
    if (process == GetCurrentProcessId()) count += 1 + CountWindowsBelow(window);
  }
  return count;
}

}  // namespace

ResourceCounts CountResources() {
  // Message-only windows are not below the desktop, so they need a walk of their own.
  ResourceCounts counts{.Windows = CountWindowsBelow(GetDesktopWindow()) + CountWindowsBelow(HWND_MESSAGE)};
  for (UINT_PTR slot = 1; slot < kGdiSlots; ++slot) {
    // Display contexts come from a cache of Windows' own that grows and shrinks.
    const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(slot));
    if (type != 0 && type != OBJ_DC && type != OBJ_REGION) ++counts.GdiObjects;
  }
  for (UINT_PTR slot = 1; slot < kHandleSlots; ++slot) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(slot * 4), &flags)) ++counts.Handles;
  }
  return counts;
}

void CheckNoLeaks(const std::function<void()>& round, int rounds) {
  round();
  const ResourceCounts before = CountResources();
  for (int i = 0; i < rounds; ++i) round();
  const ResourceCounts after = CountResources();
  // A count may fall, as when something older is freed meanwhile.
  CHECK(after.Windows <= before.Windows);
  CHECK(after.GdiObjects <= before.GdiObjects);
  CHECK(after.Handles <= before.Handles);
}

std::int64_t HeapBytesInUse() {
  const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
  std::int64_t total = 0;
  // A zeroed entry starts the walk, and HeapWalk moves it on until it returns false at the end.
  for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData + entry.cbOverhead;
  }
  return total;
}

void CheckHeapHeld(const std::function<void()>& round, int rounds) {
  round();
  const std::int64_t before = HeapBytesInUse();
  for (int i = 0; i < rounds; ++i) round();
  CHECK(HeapBytesInUse() <= before);
}

}  // namespace bv::test
