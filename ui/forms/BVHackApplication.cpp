#include "ui/forms/BVHackApplication.h"

#include "platform/core/Module.h"
#include "platform/windowing/Hints.h"
#include "ui/forms/_4forms.h"

namespace bv {
namespace {

// Forgets its control when that is destroyed.
using TFreeNotifier = Watch<TControl>;

// Watches the control last found under the mouse.
constinit Global<TFreeNotifier> FreeNotifier;

TControl* MouseControl() { return FreeNotifier->Get(); }

void NotifyMouseControl(UINT notice, const TControl* capture) {
  if (TControl* control = MouseControl(); control && (!capture || capture == control)) control->Perform(notice);
}

std::wstring_view GetControlHint(TControl* control) {
  const TControl* source = HintSource(control);
  return source ? source->Hint : std::wstring_view();
}

}  // namespace

void StartMouseIdle() { FreeNotifier.Create(); }

void EndMouseIdle() { FreeNotifier.Destroy(); }

TControl* TrackMouseControl() {
  const Watch<TControl> control = FindControlAt(GetCursorPosCached());
  if (control.Get() != MouseControl()) {
    const TControl* capture = Window::ControlOf(GetCapture());
    NotifyMouseControl(CM_MOUSELEAVE, capture);
    *FreeNotifier = control;
    NotifyMouseControl(CM_MOUSEENTER, capture);
  }
  return MouseControl();
}

void PluginMouseIdle(TApplication& application) {
  TControl* control = TrackMouseControl();
  HintPresenter& hints = application.Hints();
  if (hints.ShowHint && !control) hints.CancelHint();
  hints.Hint = LongHint(GetControlHint(control));
}

}  // namespace bv
