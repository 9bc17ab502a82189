// The built plug-in in the stand-in host, and the user who closes its boxes.
#pragma once

#include "platform/windowing/Timer.h"
#include "tests/plugin/TestHost.h"

namespace bv::test {

inline std::wstring InDist(std::wstring_view file) { return BesideProgram(Concat({L"..\\..\\dist\\", file})); }
inline std::wstring ProductFile() { return InDist(L"KivPlug_Pelka.dll"); }
inline std::wstring ProbeFile() { return BesideProgram(L"Probe.dll"); }

struct Loaded {
  explicit Loaded(const std::wstring& file = ProductFile(), host::Edition edition = host::Edition::Viewer,
                  std::string_view viewer = {}, std::string_view user = {})
      : Host(edition, viewer, user), Plugin(std::in_place, file) {}

  void InitW() const { Plugin->InitW(Host.MainWindow(), &Host->PluginRecord); }

  TestHost Host;
  std::optional<host::Plugin> Plugin;
};

// The first visible top-level window of a process that has a caption; null when there is none.
inline HWND VisibleWindowOf(DWORD process = GetCurrentProcessId()) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, nullptr));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    const bool has_caption = (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    if (owner == process && has_caption && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// Whether `text` is part of the text of a window or of one below it.
inline bool Shows(HWND window, std::wstring_view text) {
  if (WindowText(window).find(text) != std::wstring::npos) return true;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (Shows(child, text)) return true;
  }
  return false;
}

// Closes every box that appears while `action` runs. Returns their number; each must show `text`.
inline int CountBoxes(std::wstring_view text, const std::function<void()>& action) {
  int boxes = 0;
  HWND last = nullptr;
  TTimer timer;
  timer.SetInterval(USER_TIMER_MINIMUM);
  timer.OnTimer = [&](TComponent&) {
    const HWND box = VisibleWindowOf();
    if (!box || !AssignIfChanged(last, box)) return;
    ++boxes;
    CHECK(Shows(box, text));
    PostMessageW(box, WM_CLOSE, 0, 0);
  };
  timer.SetEnabled(true);
  action();
  return boxes;
}

}  // namespace bv::test
