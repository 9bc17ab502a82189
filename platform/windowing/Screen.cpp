#include "platform/windowing/Screen.h"

#include <algorithm>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/core/Module.h"
#include "platform/windowing/Form.h"

namespace bv {
namespace {

constinit Global<TScreen> screen;

RECT WorkAreaOf(HMONITOR monitor) {
  MONITORINFO info{.cbSize = sizeof info};
  // The monitor may have been unplugged.
  if (!GetMonitorInfoW(monitor, &info)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  return info.rcWork;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM list) {
  return IgnoreErrors([=] { reinterpret_cast<std::vector<HMONITOR>*>(list)->push_back(monitor); });
}

}  // namespace

void StartScreen() { screen.Create(); }

void EndScreen() { screen.Destroy(); }

TScreen& Screen() { return *screen; }

int TScreen::MonitorCount() {
  if (monitors_.empty()) ReadMonitors();
  return static_cast<int>(monitors_.size());
}

RECT TScreen::MonitorWorkArea(int index) {
  const std::size_t checked = CheckIndex(index, MonitorCount());
  return WorkAreaOf(monitors_[checked]);
}

void TScreen::ReadMonitors() {
  monitors_.clear();
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors_));
}

TForm* TScreen::ActiveForm() const { return dynamic_cast<TForm*>(Window::ControlOf(GetActiveWindow())); }

void TScreen::SetCursor(TCursor cursor) {
  if (AssignIfChanged(cursor_, cursor)) ::SetCursor(CursorHandle(cursor));
}

HCURSOR TScreen::CursorHandle(TCursor cursor) const {
  if (const auto found = cursor_slots_.find(cursor); found != cursor_slots_.end()) {
    CursorSlot& slot = found->second;
    if (slot.Load) slot.Cursor = std::exchange(slot.Load, nullptr)();
    if (slot.Cursor) return slot.Cursor.Get();
  }
  switch (cursor) {
    case crHandPoint: return LoadCursorW(nullptr, IDC_HAND);
    case crSizeWE: return LoadCursorW(nullptr, IDC_SIZEWE);
    default: return LoadCursorW(nullptr, IDC_ARROW);
  }
}

void TScreen::SetCursorSlot(int slot, UniqueIcon cursor) { cursor_slots_[slot] = {std::move(cursor), nullptr}; }

void TScreen::SetCursorLoader(int slot, std::function<UniqueIcon()> load) {
  cursor_slots_[slot] = {UniqueIcon(), std::move(load)};
}

RECT WorkAreaAt(const RECT& rect) { return WorkAreaOf(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)); }

RECT KeptInside(const RECT& rect, const RECT& area) {
  const POINT origin{std::max(area.left, std::min(rect.left, area.right - RectWidth(rect))),
                     std::max(area.top, std::min(rect.top, area.bottom - RectHeight(rect)))};
  return RectAt(origin, RectSize(rect));
}

}  // namespace bv
