#include "ui/forms/BVProgress.h"

#include <algorithm>

#include "foundation/WideFormat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Property.h"

namespace bv {
namespace {

constexpr int kDefaultPercentFill = 20;
constexpr int kDefaultSteps = 40;
constexpr int kDefaultStepTime = 25;
constexpr SIZE kPercentProgressSize{150, 17};
// Above this percentage the filled part has reached the caption.
constexpr int kCaptionCoveredAbove = 45;

TProgressBar& CreateFillingBar(TControl& parent) {
  TProgressBar& bar = CreateChild<TProgressBar>(parent, parent);
  bar.SetAlign(alClient);
  return bar;
}

int PercentReached(const TProgressBar& bar) {
  const auto minimum = static_cast<long double>(bar.Min());
  if (bar.Max() <= minimum) return 0;
  return static_cast<int>(RoundHalfEven((bar.Position() - minimum) * 100 / (bar.Max() - minimum)));
}

}  // namespace

TBVBiAutoProgress::TBVBiAutoProgress() : bar_(CreateFillingBar(*this)) {
  SetBevelOuter(bvNone);
  SetBorderStyle(bsSingle);
  SetSteps(kDefaultSteps);
  SetStepTime(kDefaultStepTime);
  SetPercentFill(kDefaultPercentFill);
  SetProgressColor(clHighlight);
}

void TBVBiAutoProgress::SetPercentFill(int percent) { bar_.SetMarqueeSize(std::clamp(percent, 1, 99)); }

const Property* TBVBiAutoProgress::FindProperty(std::string_view name) const {
  using Self = TBVBiAutoProgress;
  static constexpr Property kPublished[] = {
      Publish<&Self::PercentFill, &Self::SetPercentFill>("PercentFill"),
      Publish<&Self::Steps, &Self::SetSteps>("Steps"),
      Publish<&Self::StepTime, &Self::SetStepTime>("StepTime"),
      Publish<&Self::EnableAnimation, &Self::SetEnableAnimation>("EnableAnimation"),
      Publish<&Self::ProgressColor, &Self::SetProgressColor>("ProgressColor"),
      Publish<&Self::UseXPThemes, &Self::SetUseXPThemes>("UseXPThemes"),
      Publish<&Self::BorderStyle, &Self::SetBorderStyle>("BorderStyle"),
      Publish<&Self::Visible, &Self::SetVisible>("Visible"),
  };
  return LookUpProperty(kPublished, name, TPanel::FindProperty(name));
}

TBVPercentProgress::TBVPercentProgress() : TControl({}, kPercentProgressSize), bar_(CreateFillingBar(*this)) {}

void TBVPercentProgress::SetShowPercent(bool show) {
  if (AssignIfChanged(show_percent_, show)) UpdatePercentCaption();
}

void TBVPercentProgress::SetProgressScale(int value) { bar_.SetRange(bar_.Min(), value); }

void TBVPercentProgress::SetProgressValue(int value) {
  bar_.SetPosition(value);
  UpdatePercentCaption();
  bar_.Repaint();
}

void TBVPercentProgress::UpdatePercentCaption() {
  if (!show_percent_) return bar_.SetCaption({});

  const int percent = PercentReached(bar_);
  if (!bar_.HasVisualStyle()) bar_.SetCaptionColor(percent > kCaptionCoveredAbove ? clHighlightText : clBtnText);
  bar_.SetCaption(WideFormatStr(L"%d %%", {percent}));
}

}  // namespace bv
