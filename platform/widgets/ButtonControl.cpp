#include "platform/widgets/ButtonControl.h"

#include <commctrl.h>

namespace bv {

TButtonControl::TButtonControl(StyledPart part, SIZE size) : TControl({ControlTrait::Mnemonic}, size), part_(part) {
  SetTabStop(true);
}

StyledLook TButtonControl::Look() const {
  if (!Enabled()) return {StyledState::Disabled};
  if (Send(BM_GETSTATE) & BST_PUSHED) return {StyledState::Pressed};
  return {MouseInside() ? StyledState::Hot : StyledState::Normal};
}

bool TButtonControl::ShowsFocus() const { return Focused() && !(Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS); }

UINT TButtonControl::PrefixFlag() const { return Send(WM_QUERYUISTATE) & UISF_HIDEACCEL ? DT_HIDEPREFIX : 0; }

void TButtonControl::DrawCaption(TCanvas& canvas, const RECT& rect, UINT flags) const {
  canvas.SetTextColor(StyledTextColor(part_, Look()).value_or(Enabled() ? Font().Color() : clGrayText));
  canvas.DrawString(Caption(), rect, flags | PrefixFlag());
}

void TButtonControl::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = WC_BUTTONW;
}

LRESULT TButtonControl::WndProc(const Message& message) {
  switch (message.Id) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
    case BM_SETSTATE:
    case BM_SETCHECK: {
      const Watch<TButtonControl> self = this;
      const bool was_taking_focus = std::exchange(taking_focus_, taking_focus_ || message.Id == WM_SETFOCUS);
      const ScopeExit done([&] {
        if (!self) return;
        self->taking_focus_ = was_taking_focus;
        if (self->PaintsItself()) self->Invalidate();
      });
      return TControl::WndProc(message);
    }
    default: return TControl::WndProc(message);
  }
}

std::optional<LRESULT> TButtonControl::Reflected(const Message& message) {
  if (message.Id == WM_COMMAND && HIWORD(message.WParam) == BN_CLICKED) {
    // Windows reports an unchecked radio button as clicked when it gets the focus.
    if (!taking_focus_) Click();
    return 0;
  }
  // Windows' control draws a change of its state at once, without a WM_PAINT, but it asks first.
  if (message.Id == WM_NOTIFY && reinterpret_cast<const NMHDR*>(message.LParam)->code == NM_CUSTOMDRAW &&
      PaintsItself()) {
    Invalidate();
    return CDRF_SKIPDEFAULT;
  }
  return TControl::Reflected(message);
}

}  // namespace bv
