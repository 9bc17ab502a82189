// A control's place and size, and the alignment of its children.
#include <algorithm>

#include "platform/windowing/Control.h"

namespace bv {
namespace {

// Children that size themselves settle after a pass or two; the limit is for those that never agree.
constexpr int kMaxAlignPasses = 8;

}  // namespace

void TControl::SetBounds(const RECT& bounds) {
  given_size_ = RectSize(bounds);
  Place(TopLeft(bounds));
}

void TControl::Place(POINT origin) {
  if (parent_ && visible_ && align_ != alNone) {
    parent_->Realign();
  } else {
    MoveTo(RectAt(origin, FitSize(given_size_)));
  }
}

void TControl::MoveTo(const RECT& bounds) {
  const SIZE size{std::max(0, RectWidth(bounds)), std::max(0, RectHeight(bounds))};
  const bool resized = size != RectSize(bounds_);
  if (!AssignIfChanged(bounds_, RectAt(TopLeft(bounds), size))) return;
  const Watch<TControl> self(this);
  if (HandleAllocated()) {
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (transparent_ ? SWP_NOCOPYBITS : 0);
    SetWindowPos(ExistingHandle(), nullptr, bounds.left, bounds.top, size.cx, size.cy, flags);
  }
  if (self && resized) SizeChanged();
}

void TControl::TakeBoundsFromWindow() {
  RECT bounds;
  if (!HandleAllocated() || IsIconic(ExistingHandle()) || !GetWindowRect(ExistingHandle(), &bounds)) return;
  if (parent_) bounds = RectAt(parent_->ScreenToClient(TopLeft(bounds)), RectSize(bounds));
  if (RectSize(std::exchange(bounds_, bounds)) == RectSize(bounds)) return;
  given_size_ = RectSize(bounds);
  SizeChanged();
}

void TControl::SizeChanged() {
  const Watch<TControl> self(this);
  Invalidate();
  Realign();
  if (self) Resize();
}

void TControl::Resize() { Fire(OnResize, *this); }

SIZE TControl::FrameSize() const {
  const WindowParams params = Params();
  RECT frame{};
  AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
  return RectSize(frame);
}

RECT TControl::ClientRect() const {
  RECT client;
  if (HandleAllocated() && !IsIconic(ExistingHandle()) && GetClientRect(ExistingHandle(), &client)) return client;
  const SIZE frame = FrameSize();
  return {0, 0, std::max(0L, Width() - frame.cx), std::max(0L, Height() - frame.cy)};
}

void TControl::SetClientSize(SIZE size) {
  const SIZE frame = FrameSize();
  SetBounds(Left(), Top(), size.cx + frame.cx, size.cy + frame.cy);
}

POINT TControl::ClientToScreen(POINT point) {
  ::ClientToScreen(Handle(), &point);
  return point;
}

POINT TControl::ScreenToClient(POINT point) {
  ::ScreenToClient(Handle(), &point);
  return point;
}

void TControl::SetAlign(TAlign align) {
  if (!AssignIfChanged(align_, align) || !parent_) return;
  Invalidate();
  parent_->Realign();
}

void TControl::Realign() {
  align_again_ = true;
  if (aligning_ || children_.empty()) return;
  const Watch<TControl> self(this);
  aligning_ = true;
  const ScopeExit done([&self] {
    if (self) self->aligning_ = false;
  });
  for (int pass = 0; pass < kMaxAlignPasses && std::exchange(align_again_, false); ++pass) {
    RECT area = AlignArea();
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
      for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->visible_ && children_[i]->align_ == align) children_[i]->TakeRoom(area);
        if (!self) return;
      }
    }
  }
}

void TControl::TakeRoom(RECT& area) {
  if (align_ != alLeft && align_ != alRight) given_size_.cx = RectWidth(area);
  if (align_ != alTop && align_ != alBottom) given_size_.cy = RectHeight(area);
  const SIZE size = FitSize(given_size_);
  RECT bounds = area;
  switch (align_) {
    case alTop: area.top = bounds.bottom = area.top + size.cy; break;
    case alBottom: area.bottom = bounds.top = area.bottom - size.cy; break;
    case alLeft: area.left = bounds.right = area.left + size.cx; break;
    case alRight: area.right = bounds.left = area.right - size.cx; break;
    default: break;
  }
  MoveTo(bounds);
}

void TControl::ScaleBy(int multiplier, int divisor) {
  const auto scale = [=](int value) { return MulDiv(value, multiplier, divisor); };
  {
    // Aligning waits until all children have their new size.
    const ScopedValue aligning(aligning_, true);
    if (has_own_font_) font_.ScaleBy(multiplier, divisor);
    ForEachChild([=](TControl& child) { child.ScaleBy(multiplier, divisor); });
    if (parent_) {
      SetBounds(scale(Left()), scale(Top()), scale(given_size_.cx), scale(given_size_.cy));
    } else {
      SetClientSize({scale(ClientWidth()), scale(ClientHeight())});
    }
  }
  Realign();
}

void TControl::BringToFront() {
  if (parent_ && !parent_->HandleAllocated()) return;
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace bv
