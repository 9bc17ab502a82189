#include "platform/widgets/Label.h"

#include "platform/widgets/AutoSize.h"

namespace bv {
namespace {

constexpr SIZE kLabelSize{65, 17};

}  // namespace

TLabel::TLabel() : TControl({ControlTrait::Passive}, kLabelSize) {}

void TLabel::SetAutoSize(bool auto_size) {
  if (AssignIfChanged(auto_size_, auto_size)) AdjustSize();
}

void TLabel::SetWordWrap(bool word_wrap) {
  if (!AssignIfChanged(word_wrap_, word_wrap)) return;
  UpdateWindowStyle();
  AdjustSize();
  Invalidate();
}

void TLabel::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = L"Static";
  // Without SS_NOTIFY the mouse would go to the parent, and the label could have no hint.
  params.Style |= SS_NOPREFIX | SS_NOTIFY | (word_wrap_ ? SS_LEFT | SS_EDITCONTROL : SS_LEFTNOWORDWRAP);
}

SIZE TLabel::FitSize(SIZE size) const {
  if (!auto_size_) return size;
  const std::wstring caption = Caption();
  // An empty label keeps the height of a line.
  const SIZE text = MeasuringCanvas(Font()).MeasureString(caption.empty() ? L" " : caption, size.cx, TextFlags());
  return AutoSized(text, size, Align());
}

void TLabel::Paint(TCanvas& canvas) {
  if (!Enabled()) canvas.SetTextColor(clGrayText);
  canvas.DrawString(Caption(), ClientRect(), TextFlags());
}

// Those with which the static control draws.
UINT TLabel::TextFlags() const {
  return DT_NOPREFIX | DT_EXPANDTABS | (word_wrap_ ? DT_WORDBREAK | DT_EDITCONTROL : 0);
}

}  // namespace bv
