// The hints that appear when the mouse rests on a control. Application().Hints() shows them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/windowing/Control.h"
#include "platform/windowing/Timer.h"

namespace bv {

// A hint is "short|long", or one text that is both. The short part is the one that pops up.
std::wstring_view ShortHint(std::wstring_view hint);
std::wstring_view LongHint(std::wstring_view hint);

// The first of `control` and its parents that has a hint; null when there is none.
TControl* HintSource(TControl* control);

// The window that shows a hint, which is its caption. This class shows plain text.
class THintWindow : public TControl {
 public:
  THintWindow();

  // Shows the hint at a point of the screen, or as near to it as the monitor allows.
  void ActivateHint(std::wstring_view hint, POINT at);

 protected:
  // The size of the hint when it may be `max_width` wide, and its drawing; both without the window's margins.
  virtual SIZE MeasureHint(int max_width);
  virtual void DrawHint(TCanvas& canvas, const RECT& rect);

  void CreateParams(WindowParams& params) const override;
  LRESULT WndProc(const Message& message) override;
  void Paint(TCanvas& canvas) override;
};

class HintPresenter : NonCopyable {
 public:
  using WindowFactory = std::function<ScopedComponent<THintWindow>()>;

  HintPresenter();

  // Replaces the kind of hint window; an empty function brings back the plain one.
  void SetWindowFactory(WindowFactory factory);
  // The hint window while it is shown, else null.
  THintWindow* ShownWindow() const { return window_.Get(); }

  // Tells where the mouse is; null for no control of this library.
  void MouseOver(TControl* control);
  // Takes the hint away, or keeps it from coming, until the mouse moves to another control.
  void CancelHint();
  // Takes away the hint of a control whose window is being destroyed.
  void ControlGone(const TControl& control);

  bool ShowHint = true;
  // Milliseconds until a hint comes, and until it goes again.
  int HintPause = 500;
  int HintHidePause = 2500;
  // The long hint of the control under the mouse.
  std::wstring Hint;

 private:
  void TimeIsUp();

  WindowFactory factory_;
  Watch<TControl> source_;
  ScopedComponent<THintWindow> window_;
  TTimer timer_;
};

}  // namespace bv
