#include "platform/widgets/StatusBar.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/html/HtmlLayout.h"

namespace bv {
namespace {

constexpr int kTextMargin = 4;
// Where Windows' control begins a panel's text.
constexpr int kTextIndent = 3;
constexpr int kToRightEdge = -1;

}  // namespace

void TStatusPanel::SetText(std::wstring_view text) {
  if (AssignIfChanged(text_, text)) bar_.ShowText(*this);
}

void TStatusPanel::SetIsHtml(bool is_html) {
  if (AssignIfChanged(is_html_, is_html)) bar_.ShowText(*this);
}

void TStatusPanel::SetControl(TControl* control) {
  if (control == Control()) return;
  if (control_) control_->SetParent(nullptr);
  control_ = control;
  if (control) control->SetParent(&bar_);
  bar_.PanelsChanged();
}

TStatusBar::TStatusBar() {
  SetAlign(alBottom);
  AdjustSize();
}

TStatusPanel& TStatusBar::Panel(int index) const { return *panels_[CheckIndex(index, panels_.size())]; }

TStatusPanel& TStatusBar::AddPanel(int width) {
  TStatusPanel& panel = *panels_.emplace_back(std::make_unique<TStatusPanel>(*this, width));
  PanelsChanged();
  return panel;
}

void TStatusBar::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = STATUSCLASSNAMEW;
  params.Style |= CCS_NORESIZE | CCS_NOPARENTALIGN;
}

SIZE TStatusBar::FitSize(SIZE size) const {
  return {size.cx, MeasuringCanvas(Font()).TextExtent(L" ").cy + 2 * ScalePixels(kTextMargin)};
}

void TStatusBar::Resize() {
  PanelsChanged();
  TControl::Resize();
}

void TStatusBar::PanelsChanged() {
  if (!HandleAllocated() || panels_.empty()) return;
  std::vector<int> right_edges;
  right_edges.reserve(panels_.size());
  for (int edge = 0; const auto& panel : panels_) right_edges.push_back(edge += ScalePixels(panel->Width()));
  right_edges.back() = kToRightEdge;
  Send(SB_SETPARTS, right_edges.size(), reinterpret_cast<LPARAM>(right_edges.data()));

  for (int index = 0; index < PanelCount(); ++index) {
    ShowText(Panel(index));
    TControl* control = Panel(index).Control();
    RECT rect{};
    if (control && Send(SB_GETRECT, index, reinterpret_cast<LPARAM>(&rect))) control->SetBounds(Shrunk(rect, 1, 1));
  }
}

void TStatusBar::ShowText(const TStatusPanel& panel) {
  const WPARAM index = std::ranges::find(panels_, &panel, [](auto& each) { return each.get(); }) - panels_.begin();
  if (panel.IsHtml()) {
    Send(SB_SETTEXTW, index | SBT_OWNERDRAW);
    Invalidate();
  } else {
    Send(SB_SETTEXTW, index | SBT_NOTABPARSING, reinterpret_cast<LPARAM>(panel.Text().c_str()));
  }
}

// Windows' control holds no text for a panel that is drawn here, so screen readers get their answer from here too.
LRESULT TStatusBar::WndProc(const Message& message) {
  const bool asks_for_text = message.Id == SB_GETTEXTW || message.Id == SB_GETTEXTLENGTHW;
  if (!asks_for_text || message.WParam >= panels_.size() || !panels_[message.WParam]->IsHtml()) {
    return TControl::WndProc(message);
  }
  std::wstring text = PlainTextOf(ParseHtml(panels_[message.WParam]->Text(), TextFormat::Html));
  // The asker sizes its buffer by the length, which has to fit the answer's low word.
  text.resize(std::min<std::size_t>(text.size(), MAXWORD));
  if (message.Id == SB_GETTEXTW && message.LParam) {
    std::copy_n(text.c_str(), text.size() + 1, reinterpret_cast<wchar_t*>(message.LParam));
  }
  return static_cast<LRESULT>(text.size());
}

std::optional<LRESULT> TStatusBar::Reflected(const Message& message) {
  if (message.Id != WM_DRAWITEM) return TControl::Reflected(message);
  const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
  const RECT& rect = request.rcItem;
  TCanvas canvas(request.hDC);
  IntersectClipRect(canvas.Handle(), rect.left, rect.top, rect.right, rect.bottom);
  const THtmlLayout layout(Panel(static_cast<int>(request.itemID)).Text(), Font());
  layout.Draw(canvas, {rect.left + kTextIndent, std::max(rect.top, Centered(layout.Size(), rect).top)});
  return TRUE;
}

}  // namespace bv
