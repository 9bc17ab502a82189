#include "platform/widgets/Button.h"

namespace bv {
namespace {

constexpr SIZE kButtonSize{75, 25};

}  // namespace

TButton::TButton() : TButtonControl(StyledPart::PushButton, kButtonSize) {}

void TButton::SetDefault(bool is_default) {
  default_ = is_default;
  const TForm* form = ParentForm();
  ActiveControlChanged(form ? form->ActiveControl() : nullptr);
}

void TButton::Click() {
  if (TForm* form = ParentForm(); form && ModalResult != mrNone) form->SetModalResult(ModalResult);
  TButtonControl::Click();
}

StyledLook TButton::Look() const {
  const StyledLook look = TButtonControl::Look();
  return look.State == StyledState::Normal && takes_enter_ ? StyledLook{StyledState::Default} : look;
}

void TButton::CreateParams(WindowParams& params) const {
  TButtonControl::CreateParams(params);
  params.Style |= takes_enter_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::Paint(TCanvas& canvas) {
  const RECT client = ClientRect();
  DrawStyledPart(canvas, Part(), Look(), client);
  DrawCaption(canvas, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (ShowsFocus()) canvas.FocusRect(StyledContentRect(Part(), client).value_or(client));
}

bool TButton::HandleDialogKey(WORD key, TShiftState shift) {
  const bool pressed = shift.Empty() && ((key == VK_RETURN && takes_enter_) || (key == VK_ESCAPE && Cancel));
  if (pressed) Click();
  return pressed;
}

void TButton::ActiveControlChanged(TControl* active) {
  const bool takes_enter = dynamic_cast<TButton*>(active) ? active == this : default_;
  if (AssignIfChanged(takes_enter_, takes_enter)) UpdateWindowStyle();
}

}  // namespace bv
