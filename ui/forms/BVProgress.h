// The two progress displays: one for work of unknown length, one that shows the share done.
#pragma once

#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBar.h"

namespace bv {

// A panel filled by a bar through which a block runs while EnableAnimation is on.
class TBVBiAutoProgress : public TPanel {
 public:
  TBVBiAutoProgress();

  // The size of the block in percent of the bar, kept within 1 to 99.
  int PercentFill() const { return bar_.MarqueeSize(); }
  void SetPercentFill(int percent);
  // The number of the block's positions, and the milliseconds it stays at each.
  int Steps() const { return bar_.Max(); }
  void SetSteps(int steps) { bar_.SetRange(0, steps); }
  int StepTime() const { return bar_.MarqueeInterval(); }
  void SetStepTime(int milliseconds) { bar_.SetMarqueeInterval(milliseconds); }
  bool EnableAnimation() const { return bar_.Marquee(); }
  void SetEnableAnimation(bool enable) { bar_.SetMarquee(enable); }
  TColor ProgressColor() const { return bar_.MarqueeColor(); }
  void SetProgressColor(TColor color) { bar_.SetMarqueeColor(color); }
  bool UseXPThemes() const { return bar_.UseVisualStyle(); }
  void SetUseXPThemes(bool use) { bar_.SetUseVisualStyle(use); }

  const Property* FindProperty(std::string_view name) const override;

 private:
  TProgressBar& bar_;
};

class TBVPercentProgress : public TControl {
 public:
  // From 0 to 100, without the percentage.
  TBVPercentProgress();

  TProgressBar& Bar() const { return bar_; }
  bool ShowPercent() const { return show_percent_; }
  void SetShowPercent(bool show);

  // The largest value.
  void SetProgressScale(int value);
  // Keeps the value within the bar's range, and shows it at once.
  void SetProgressValue(int value);
  void UpdatePercentCaption();

 private:
  TProgressBar& bar_;
  bool show_percent_ = false;
};

}  // namespace bv
