#include "platform/widgets/ProgressBar.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

#include "platform/styles/ThemeEngine.h"

namespace bv {
namespace {

constexpr SIZE kProgressBarSize{150, 17};
constexpr int kUsualMarqueeInterval = 30;
constexpr int kUsualMarqueeSize = 20;
constexpr int kUsualMarqueeSteps = 100;

// From Windows Vista on; earlier systems ignore it.
constexpr UINT kSetStateMessage = WM_USER + 16;

// The number of a state, in that message as in the fill of a visual style.
int StateNumber(ProgressState state) { return PBFS_NORMAL + static_cast<int>(state); }

TColor StateColor(ProgressState state) {
  switch (state) {
    case ProgressState::Error: return clRed;
    case ProgressState::Paused: return clYellow;
    default: return clHighlight;
  }
}

// `length` times `part` / `whole`; 0 when `whole` is.
LONG Share(int length, std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<LONG>(length * part / whole) : 0;
}

}  // namespace

TProgressBar::TProgressBar() : TControl({ControlTrait::Passive}, kProgressBarSize) {
  marquee_timer_.OnTimer = [this](TComponent&) { StepMarquee(); };
}

void TProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  SendValues();
}

void TProgressBar::SetPosition(int position) {
  if (AssignIfChanged(position_, std::clamp(position, min_, max_))) SendValues();
}

void TProgressBar::SetState(ProgressState state) {
  if (!AssignIfChanged(state_, state)) return;
  AppearanceChanged();
  SendValues();
}

void TProgressBar::SetMarquee(bool marquee) {
  if (!AssignIfChanged(marquee_, marquee)) return;
  marquee_step_ = 0;
  UpdateWindowStyle();
  AppearanceChanged();
  SendValues();
}

void TProgressBar::SetMarqueeInterval(int interval) {
  if (AssignIfChanged(marquee_interval_, interval)) AppearanceChanged();
}

void TProgressBar::SetMarqueeSize(int percent) {
  if (AssignIfChanged(marquee_size_, percent)) AppearanceChanged();
}

void TProgressBar::SetMarqueeColor(TColor color) {
  if (AssignIfChanged(marquee_color_, color)) AppearanceChanged();
}

void TProgressBar::SetCaptionColor(TColor color) {
  if (AssignIfChanged(caption_color_, color)) Invalidate();
}

void TProgressBar::SetUseVisualStyle(bool use) {
  if (AssignIfChanged(use_visual_style_, use)) AppearanceChanged();
}

bool TProgressBar::HasVisualStyle() const {
  return use_visual_style_ && (HasStyledPart(StyledPart::ProgressTrack) || (IsAppThemed() && IsThemeActive()));
}

void TProgressBar::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = PROGRESS_CLASSW;
  if (marquee_) params.Style |= PBS_MARQUEE;
}

void TProgressBar::WindowCreated() {
  TControl::WindowCreated();
  SetWindowPos(ExistingHandle(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  AppearanceChanged();
  SendValues();
}

LRESULT TProgressBar::WndProc(const Message& message) {
  switch (message.Id) {
    // Without a visual style Windows' control gives itself a border, but then the track is drawn here.
    case WM_NCCALCSIZE:
    case WM_NCPAINT: return 0;
    case WM_THEMECHANGED: AppearanceChanged(); break;
    default: break;
  }
  return TControl::WndProc(message);
}

bool TProgressBar::PaintsItself() const {
  return marquee_size_ > 0 || marquee_color_ != clNone || !Caption().empty() || !HasVisualStyle() ||
         HasStyledPart(StyledPart::ProgressTrack) || state_ != ProgressState::Normal;
}

void TProgressBar::Paint(TCanvas& canvas) {
  if (const RECT fill = FilledPart(DrawTrack(canvas)); !IsRectEmpty(&fill)) DrawFill(canvas, fill);
  canvas.SetTextColor(caption_color_);
  canvas.DrawString(Caption(), ClientRect(), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Whoever paints the marquee also moves it.
void TProgressBar::AppearanceChanged() {
  if (!HandleAllocated()) return;
  const int interval = marquee_interval_ > 0 ? marquee_interval_ : kUsualMarqueeInterval;
  const bool paints_itself = PaintsItself();
  Send(PBM_SETMARQUEE, marquee_ && !paints_itself, interval);
  marquee_timer_.SetInterval(interval);
  marquee_timer_.SetEnabled(marquee_ && paints_itself);
  Invalidate();
}

void TProgressBar::SendValues() {
  // Windows' control shows a new position only in its normal state.
  if (state_ != ProgressState::Normal) Send(kSetStateMessage, StateNumber(ProgressState::Normal));
  Send(PBM_SETRANGE32, min_, max_);
  if (!marquee_) Send(PBM_SETPOS, position_);
  Send(kSetStateMessage, StateNumber(state_));
  if (PaintsItself()) Invalidate();
}

void TProgressBar::StepMarquee() {
  marquee_step_ = (marquee_step_ + 1) % MarqueeSteps();
  Invalidate();
}

int TProgressBar::MarqueeSteps() const {
  if (marquee_size_ <= 0 && marquee_color_ == clNone) return kUsualMarqueeSteps;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{max_} - min_, 1, INT_MAX));
}

RECT TProgressBar::DrawTrack(TCanvas& canvas) const {
  const RECT track = ClientRect();
  const RECT inside = Shrunk(track, 1, 1);
  if (use_visual_style_ && DrawStyledPart(canvas, StyledPart::ProgressTrack, {}, track)) {
    return StyledContentRect(StyledPart::ProgressTrack, track).value_or(inside);
  }
  if (const HTHEME theme = GetWindowTheme(ExistingHandle()); theme && use_visual_style_) {
    DrawThemeBackground(theme, canvas.Handle(), PP_BAR, 0, &track, nullptr);
    return inside;
  }
  canvas.Fill(inside, clBtnFace);
  canvas.Frame(track, clBtnShadow, clBtnHighlight);
  return inside;
}

RECT TProgressBar::FilledPart(const RECT& room) const {
  const int length = RectWidth(room);
  if (!marquee_) {
    const LONG filled = Share(length, std::int64_t{position_} - min_, std::int64_t{max_} - min_);
    return {room.left, room.top, room.left + filled, room.bottom};
  }
  // The block comes in at the left and leaves at the right; some of it shows at every step.
  const LONG block = Share(length, marquee_size_ > 0 ? marquee_size_ : kUsualMarqueeSize, 100);
  const LONG front = room.left + Share(length + block, marquee_step_ + 1, std::int64_t{MarqueeSteps()} + 1);
  return {std::max(room.left, front - block), room.top, std::min(room.right, front), room.bottom};
}

void TProgressBar::DrawFill(TCanvas& canvas, const RECT& fill) const {
  if (marquee_ && marquee_color_ != clNone) return canvas.Fill(fill, marquee_color_);
  if (use_visual_style_) {
    if (state_ == ProgressState::Normal && DrawStyledPart(canvas, StyledPart::ProgressFill, {}, fill)) return;
    const HTHEME theme = HasStyledPart(StyledPart::ProgressTrack) ? nullptr : GetWindowTheme(ExistingHandle());
    // The styles of Windows XP have no fill, only chunks, which know no states.
    const bool has_fill = theme && IsThemePartDefined(theme, PP_FILL, 0);
    if (has_fill || (theme && state_ == ProgressState::Normal)) {
      // A fill brings its own piece of the track's border.
      const RECT rect = has_fill ? Shrunk(fill, -1, -1) : fill;
      DrawThemeBackground(theme, canvas.Handle(), has_fill ? PP_FILL : PP_CHUNK, StateNumber(state_), &rect, nullptr);
      return;
    }
  }
  canvas.Fill(fill, StateColor(state_));
}

}  // namespace bv
