#include "platform/widgets/Label.h"

namespace bv {
namespace {

constexpr SIZE kLabelSize{65, 17};

}  // namespace

TLabel::TLabel() : TControl({ControlTrait::Passive}, kLabelSize) {}

void TLabel::SetWordWrap(bool word_wrap) {
  if (!AssignIfChanged(word_wrap_, word_wrap)) return;
  UpdateWindowStyle();
  AdjustSize();
}

void TLabel::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = L"Static";
  // Without SS_NOTIFY the mouse would go to the parent, and the label could have no hint.
  params.Style |= SS_NOPREFIX | SS_NOTIFY | (word_wrap_ ? SS_LEFT | SS_EDITCONTROL : SS_LEFTNOWORDWRAP);
}

SIZE TLabel::FitSize(SIZE size) const {
  const std::wstring caption = Caption();
  // The flags are those with which the static control draws. An empty label keeps the height of a line.
  const UINT flags = DT_NOPREFIX | DT_EXPANDTABS | (word_wrap_ ? DT_WORDBREAK | DT_EDITCONTROL : 0);
  return MeasuringCanvas(Font()).MeasureString(caption.empty() ? L" " : caption, size.cx, flags);
}

}  // namespace bv
