// Windows' progress bar. It paints itself for what that control cannot show on every system: a state, a caption, a
// marquee block of a chosen size or colour, the look without a visual style, and the applied style. Screen readers get
// the position either way.
#pragma once

#include "platform/windowing/Control.h"
#include "platform/windowing/Timer.h"

namespace bv {

enum class ProgressState : std::uint8_t { Normal, Error, Paused };

class TProgressBar : public TControl {
 public:
  // 150 by 17, from 0 to 100.
  TProgressBar();

  // A maximum below the minimum is taken as the minimum. The position is kept within the range.
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const { return position_; }
  void SetPosition(int position);
  ProgressState State() const { return state_; }
  void SetState(ProgressState state);

  // A block runs through the bar, for work of unknown length.
  bool Marquee() const { return marquee_; }
  void SetMarquee(bool marquee);
  // Milliseconds between its steps; 0 or less is the usual pace.
  int MarqueeInterval() const { return marquee_interval_; }
  void SetMarqueeInterval(int interval);
  // In percent of the bar; at first 0, which is the usual size. A block of a chosen size or colour takes as many
  // steps through the bar as the range has.
  int MarqueeSize() const { return marquee_size_; }
  void SetMarqueeSize(int percent);
  // At first clNone, which is the usual colour.
  TColor MarqueeColor() const { return marquee_color_; }
  void SetMarqueeColor(TColor color);

  // Of the caption in the middle of the bar.
  TColor CaptionColor() const { return caption_color_; }
  void SetCaptionColor(TColor color);

  // On at first.
  bool UseVisualStyle() const { return use_visual_style_; }
  void SetUseVisualStyle(bool use);
  // Whether that switch is on and there is a visual style, the applied one or Windows'.
  bool HasVisualStyle() const;

 protected:
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override;
  LRESULT WndProc(const Message& message) override;
  bool PaintsItself() const override;
  void Paint(TCanvas& canvas) override;
  void TextChanged() override { AppearanceChanged(); }

 private:
  void AppearanceChanged();
  void SendValues();
  void StepMarquee();
  int MarqueeSteps() const;
  // Returns the room inside the track.
  RECT DrawTrack(TCanvas& canvas) const;
  RECT FilledPart(const RECT& room) const;
  void DrawFill(TCanvas& canvas, const RECT& fill) const;

  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int marquee_interval_ = 0;
  int marquee_size_ = 0;
  int marquee_step_ = 0;
  TColor marquee_color_ = clNone;
  TColor caption_color_ = clBtnText;
  ProgressState state_ = ProgressState::Normal;
  bool marquee_ = false;
  bool use_visual_style_ = true;
  TTimer marquee_timer_;
};

}  // namespace bv
