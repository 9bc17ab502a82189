// The screen: its monitors, this library's forms on it, and the mouse cursors.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/windowing/Cursor.h"

namespace bv {

class TForm;

void StartScreen();
void EndScreen();

class TScreen : NonCopyable {
 public:
  // Of the primary monitor.
  int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
  int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
  int PixelsPerInch() const { return ScreenPixelsPerInch(); }

  // The list of monitors is read when it is first needed, and again by ReadMonitors.
  int MonitorCount();
  // Throws EListError for a monitor that is not in the list.
  RECT MonitorWorkArea(int index);
  void ReadMonitors();

  // All forms, the one created or activated last first.
  const std::vector<TForm*>& Forms() const { return forms_; }
  // The form that is the thread's active window; null when that is none of ours.
  TForm* ActiveForm() const;

  // Unless it is crDefault, the cursor over every control.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // The arrow for an empty slot.
  HCURSOR CursorHandle(TCursor cursor) const;
  // Takes over a cursor, and destroys the one that was in the slot.
  void SetCursorSlot(int slot, UniqueIcon cursor);
  // As above, with a cursor that `load` makes when the slot is first asked for: loading a cursor costs more than
  // most forms ever use. An empty result is taken as an empty slot.
  void SetCursorLoader(int slot, std::function<UniqueIcon()> load);

 private:
  friend class TForm;

  std::vector<HMONITOR> monitors_;
  std::vector<TForm*> forms_;
  struct CursorSlot {
    UniqueIcon Cursor;
    std::function<UniqueIcon()> Load;
  };

  // Filled in by CursorHandle.
  mutable std::map<int, CursorSlot> cursor_slots_;
  TCursor cursor_ = crDefault;
};

TScreen& Screen();

// The work area of the monitor that has most of `rect`, or is nearest to it.
RECT WorkAreaAt(const RECT& rect);

// `rect`, moved as little as brings it into `area`; its top left corner wins when it is too large.
RECT KeptInside(const RECT& rect, const RECT& area);

}  // namespace bv
