/*
 * Drives a Windows scroll bar from a State that its owner sets. SendState passes that on whenever
 * the state, the minimum thumb or the size changes, while the user's actions go through Reflected
 * to OnScroll as a requested position. state_ itself changes only in SetState, so the owner has to
 * answer a request with a new state for the bar to move.
 */
#include "platform/widgets/grid/ScrollBar.h"

#include <algorithm>

namespace bv {

TScrollBar::TScrollBar(Orientation orientation)
    : TControl({ControlTrait::Passive}), vertical_(orientation == Orientation::Vertical) {}

void TScrollBar::SetState(const State& state) {
  if (AssignIfChanged(state_, state)) SendState();
}

void TScrollBar::SetMinThumbSize(int size) {
  if (AssignIfChanged(min_thumb_size_, size)) SendState();
}

void TScrollBar::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = L"ScrollBar";
  params.Style |= vertical_ ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::Resize() {
  SendState();
  TControl::Resize();
}

std::optional<LRESULT> TScrollBar::Reflected(const Message& message) {
  if (message.Id != WM_HSCROLL && message.Id != WM_VSCROLL) return std::nullopt;
  // Steps may overshoot either end, so they are clamped here. Codes without a case below request
  // the current position.
  Fire(OnScroll, std::clamp(RequestedPosition(LOWORD(message.WParam)), 0, state_.Last));
  return 0;
}

// The thumb takes the page's share of the track, so a page that is said to be larger gives a larger thumb.
void TScrollBar::SendState() {
  const int track = vertical_ ? Height() - 2 * GetSystemMetrics(SM_CYVSCROLL)  //
                              : Width() - 2 * GetSystemMetrics(SM_CXHSCROLL);
  // The cap keeps `track - thumb` above 0; on a track too short for a thumb, the next step is
  // skipped.
  const int thumb = std::min(min_thumb_size_, track * 3 / 4);
  int page = std::max(1, state_.PageForward);
  // With Last 1000, a track of 100 and a thumb of 20, the page is 1000 * 20 / 80 + 1 = 251.
  if (thumb > 0) page = std::max(page, MulDiv(state_.Last, thumb, track - thumb) + 1);
  // Windows stops at nMax - nPage + 1, so nMax is raised along with the page: 1250 - 251 + 1 is
  // again 1000.
  const SCROLLINFO info{.cbSize = sizeof info,
                        .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                        .nMax = state_.Last + page - 1,
                        .nPage = static_cast<UINT>(page),
                        .nPos = state_.Position};
  Send(SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
}

int TScrollBar::RequestedPosition(int code) const {
  switch (code) {
    case SB_LINEUP: return state_.Position - state_.Line;
    case SB_LINEDOWN: return state_.Position + state_.Line;
    case SB_PAGEUP: return state_.Position - state_.PageBack;
    case SB_PAGEDOWN: return state_.Position + state_.PageForward;
    case SB_TOP: return 0;
    case SB_BOTTOM: return state_.Last;
    case SB_THUMBTRACK: {
      // The message carries only 16 bits of it.
      SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_TRACKPOS};
      Send(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
      return info.nTrackPos;
    }
    default: return state_.Position;
  }
}

}  // namespace bv
