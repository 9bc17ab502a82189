#include "platform/windowing/Hints.h"

#include "platform/windowing/Screen.h"

namespace bv {
namespace {

constexpr SIZE kMargins{4, 3};
constexpr int kMaxHintWidth = 600;
constexpr UINT kTextFlags = DT_NOPREFIX | DT_WORDBREAK | DT_EXPANDTABS;

}  // namespace

std::wstring_view ShortHint(std::wstring_view hint) { return hint.substr(0, hint.find(L'|')); }

std::wstring_view LongHint(std::wstring_view hint) { return hint.substr(hint.find(L'|') + 1); }

TControl* HintSource(TControl* control) {
  while (control && control->Hint.empty()) control = control->Parent();
  return control;
}

THintWindow::THintWindow() : TControl({ControlTrait::TopLevel, ControlTrait::Passive}) {
  SetColor(clInfoBk);
  Font().SetColor(clInfoText);
}

void THintWindow::ActivateHint(std::wstring_view hint, POINT at) {
  SetCaption(hint);
  const SIZE size = MeasureHint(ScalePixels(kMaxHintWidth));
  const RECT bounds = RectAt(at, {size.cx + 2 * kMargins.cx, size.cy + 2 * kMargins.cy});
  SetBounds(KeptInside(bounds, WorkAreaAt(RectAt(at, {1, 1}))));
  SetVisible(true);
}

SIZE THintWindow::MeasureHint(int max_width) {
  return MeasuringCanvas(Font()).MeasureString(Caption(), max_width, kTextFlags);
}

void THintWindow::DrawHint(TCanvas& canvas, const RECT& rect) { canvas.DrawString(Caption(), rect, kTextFlags); }

void THintWindow::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
}

LRESULT THintWindow::WndProc(const Message& message) {
  return message.Id == WM_NCHITTEST ? HTTRANSPARENT : TControl::WndProc(message);
}

void THintWindow::Paint(TCanvas& canvas) {
  canvas.Frame(ClientRect(), clWindowFrame);
  DrawHint(canvas, Shrunk(ClientRect(), kMargins.cx, kMargins.cy));
}

HintPresenter::HintPresenter() {
  timer_.OnTimer = [this](TComponent&) { TimeIsUp(); };
}

void HintPresenter::SetWindowFactory(WindowFactory factory) {
  CancelHint();
  factory_ = std::move(factory);
}

void HintPresenter::MouseOver(TControl* control) {
  TControl* source = HintSource(control);
  if (source && source == source_.Get()) return;
  CancelHint();
  source_ = source;
  Hint = source ? LongHint(source->Hint) : L"";
  if (!source || !ShowHint || ShortHint(source->Hint).empty()) return;
  timer_.SetInterval(HintPause);
  timer_.SetEnabled(true);
}

void HintPresenter::CancelHint() {
  timer_.SetEnabled(false);
  window_.Reset();
}

void HintPresenter::ControlGone(const TControl& control) {
  if (source_.Get() == &control) MouseOver(nullptr);
}

void HintPresenter::TimeIsUp() {
  const bool was_shown = ShownWindow() != nullptr;
  CancelHint();
  POINT cursor;
  if (was_shown || !source_ || !GetCursorPos(&cursor)) return;
  // The mouse may have left unnoticed, and is to get the hint when it comes back.
  if (HintSource(FindControlAt(cursor)) != source_.Get()) return MouseOver(nullptr);

  window_ = factory_ ? factory_() : CreateScoped<THintWindow>();
  // Below the arrow, which fills about two thirds of a cursor's square.
  cursor.y += GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
  window_->ActivateHint(ShortHint(source_->Hint), cursor);
  timer_.SetInterval(HintHidePause);
  timer_.SetEnabled(true);
}

}  // namespace bv
