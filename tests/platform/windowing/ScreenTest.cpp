/*
 * Checks that a cursor slot loads its cursor on first use, keeps it, and frees it when the slot is
 * given something else. The slots belong to the global Screen(), so the cases share kSlot and
 * leave it empty. CursorShownBy asks a control for its cursor through WM_SETCURSOR, without moving
 * the mouse.
 */
#include "platform/windowing/Screen.h"
#include "tests/platform/windowing/Probes.h"
#include "tests/support/Leaks.h"

namespace bv::test {
namespace {

constexpr TCursor kSlot{9};

HCURSOR Arrow() { return LoadCursorW(nullptr, IDC_ARROW); }

// What a control shows when the mouse is over it.
HCURSOR CursorShownBy(TControl& control) {
  // Starting from the arrow makes an arrow in the result mean that the control showed no cursor of
  // its own.
  SetCursor(Arrow());
  SendMessageW(control.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(control.Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST_CASE("a cursor slot loads its cursor when a control first shows it, and only once") {
  int loads = 0;
  HCURSOR loaded = nullptr;
  Screen().SetCursorLoader(kSlot, [&] {
    ++loads;
    // LoadCursorW returns a shared system cursor, which must not be destroyed; the copy is one
    // that UniqueIcon can own.
    loaded = CopyIcon(LoadCursorW(nullptr, IDC_WAIT));
    return UniqueIcon(loaded);
  });
  const auto form = CreateScoped<TForm>();
  auto& control = CreateChild<TControl>(*form, *form);
  control.SetBounds(RectAt({}, {50, 20}));
  control.Cursor = kSlot;
  form->Handle();
  CHECK(loads == 0);

  CHECK(CursorShownBy(control) == loaded);
  CHECK(loaded != nullptr);
  CHECK(CursorShownBy(control) == loaded);
  CHECK(Screen().CursorHandle(kSlot) == loaded);
  CHECK(loads == 1);

  // A cursor that cannot be loaded leaves the arrow; a cursor put in its place is shown at once.
  Screen().SetCursorLoader(kSlot, [] { return UniqueIcon(); });
  CHECK(CursorShownBy(control) == Arrow());
  const HCURSOR plain = CopyIcon(LoadCursorW(nullptr, IDC_CROSS));
  Screen().SetCursorSlot(kSlot, UniqueIcon(plain));
  CHECK(CursorShownBy(control) == plain);
  // The cursor on display must not be the one that the next line frees.
  SetCursor(Arrow());
  Screen().SetCursorSlot(kSlot, UniqueIcon());
}

TEST_CASE("a cursor slot frees what it loaded, and a cursor that was never asked for is never loaded") {
  CheckNoLeaks([] {
    Screen().SetCursorLoader(kSlot, [] { return UniqueIcon(CopyIcon(LoadCursorW(nullptr, IDC_WAIT))); });
    Screen().CursorHandle(kSlot);
    // Replaces a slot whose cursor is loaded, which must free that cursor. This second loader is
    // never asked.
    Screen().SetCursorLoader(kSlot, [] { return UniqueIcon(CopyIcon(LoadCursorW(nullptr, IDC_WAIT))); });
  });
  bool loaded = false;
  Screen().SetCursorLoader(kSlot, [&] {
    loaded = true;
    return UniqueIcon();
  });
  Screen().SetCursorSlot(kSlot, UniqueIcon());
  CHECK_FALSE(loaded);
}

}  // namespace
}  // namespace bv::test
