// Borrowed device contexts, objects selected into them, and the screen's resolution.
#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Win32.h"

namespace bv {

// The device context of a window's client area; of the screen for null.
class WindowDC : NonCopyable {
 public:
  explicit WindowDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() { ReleaseDC(window_, dc_); }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Keeps a font, pen, brush or bitmap selected until the end of the scope.
class [[nodiscard]] Selection : NonCopyable {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Puts back a device context's clipping, origin, colours and objects at the end of the scope.
class [[nodiscard]] SavedDC : NonCopyable {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
  ~SavedDC() { RestoreDC(dc_, level_); }

 private:
  HDC dc_;
  int level_;
};

// The resolution for which pixel sizes are written.
inline constexpr int kDesignPixelsPerInch = 96;

// Read once.
int ScreenPixelsPerInch();

// A size written for 96 pixels per inch, on this screen.
inline int ScalePixels(int value) { return MulDiv(value, ScreenPixelsPerInch(), kDesignPixelsPerInch); }

}  // namespace bv
