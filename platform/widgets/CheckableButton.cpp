#include "platform/widgets/CheckableButton.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

namespace bv {
namespace {

constexpr SIZE kCheckableSize{97, 17};
constexpr int kMarkSize = 13;
constexpr int kCaptionGap = 4;
// For the focus rectangle, and because Windows' control leaves a gap that depends on its version and the font.
constexpr int kCaptionSlack = 4;

// Check boxes and radio buttons number their states alike.
int ThemeState(StyledLook look) {
  const int normal = look.Checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
  switch (look.State) {
    case StyledState::Hot: return normal + (CBS_UNCHECKEDHOT - CBS_UNCHECKEDNORMAL);
    case StyledState::Pressed: return normal + (CBS_UNCHECKEDPRESSED - CBS_UNCHECKEDNORMAL);
    case StyledState::Disabled: return normal + (CBS_UNCHECKEDDISABLED - CBS_UNCHECKEDNORMAL);
    default: return normal;
  }
}

}  // namespace

TCheckableButton::TCheckableButton(StyledPart part) : TButtonControl(part, kCheckableSize) {}

void TCheckableButton::SetChecked(bool checked) {
  if (!AssignIfChanged(checked_, checked)) return;
  Send(BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED);
  CheckedChanged();
}

void TCheckableButton::SetAutoSize(bool auto_size) {
  if (AssignIfChanged(auto_size_, auto_size)) AdjustSize();
}

SIZE TCheckableButton::PreferredSize() const {
  const SIZE mark = MarkSize();
  const SIZE text = MeasuringCanvas(Font()).MeasureString(Caption(), 0, DT_SINGLELINE);
  return {mark.cx + ScalePixels(kCaptionGap) + text.cx + ScalePixels(kCaptionSlack),
          std::max<LONG>({ScalePixels(kCheckableSize.cy), mark.cy, text.cy + 2})};
}

StyledLook TCheckableButton::Look() const { return {TButtonControl::Look().State, checked_}; }

void TCheckableButton::WindowCreated() {
  TButtonControl::WindowCreated();
  if (checked_) Send(BM_SETCHECK, BST_CHECKED);
}

SIZE TCheckableButton::FitSize(SIZE size) const { return auto_size_ ? PreferredSize() : size; }

bool TCheckableButton::PaintsItself() const {
  if (TButtonControl::PaintsItself()) return true;
  // Under a visual style Windows' control writes in that style's colour, whatever the background it is given.
  const HTHEME theme = HandleAllocated() ? GetWindowTheme(ExistingHandle()) : nullptr;
  return theme && ColorToRGB(Font().Color()) != GetThemeSysColor(theme, COLOR_WINDOWTEXT);
}

void TCheckableButton::Paint(TCanvas& canvas) {
  const SIZE mark = MarkSize();
  DrawMark(canvas, Centered(mark, {0, 0, mark.cx, Height()}));

  const SIZE text = canvas.MeasureString(Caption(), 0, DT_SINGLELINE);
  const RECT caption = RectAt({mark.cx + ScalePixels(kCaptionGap), (Height() - text.cy) / 2}, text);
  DrawCaption(canvas, caption, DT_SINGLELINE);
  if (ShowsFocus()) canvas.FocusRect(Shrunk(caption, -1, -1));
}

void TCheckableButton::MnemonicPressed(wchar_t /*letter*/) {
  SetFocus();
  Click();
}

SIZE TCheckableButton::MarkSize() const {
  return StyledPartSize(Part()).value_or(SIZE{ScalePixels(kMarkSize), ScalePixels(kMarkSize)});
}

void TCheckableButton::DrawMark(TCanvas& canvas, const RECT& rect) const {
  if (DrawStyledPart(canvas, Part(), Look(), rect)) return;
  DrawThemeBackground(GetWindowTheme(ExistingHandle()), canvas.Handle(),
                      Part() == StyledPart::CheckBox ? BP_CHECKBOX : BP_RADIOBUTTON, ThemeState(Look()), &rect,
                      nullptr);
}

}  // namespace bv
