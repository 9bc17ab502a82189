#include "platform/widgets/ToolButton.h"

#include <vsstyle.h>

#include <algorithm>

#include "platform/styles/SystemTheme.h"
#include "platform/widgets/ToolBar.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"

namespace bv {
namespace {

constexpr SIZE kToolButtonSize{24, 24};
constexpr SIZE kMargins{5, 4};
// Between glyph and caption, side by side and one above the other.
constexpr SIZE kSpacing{4, 1};
constexpr int kGapWidth = 8;
constexpr int kDividerInset = 2;

int ThemeState(StyledLook look) {
  switch (look.State) {
    case StyledState::Pressed: return TS_PRESSED;
    case StyledState::Hot: return look.Checked ? TS_HOTCHECKED : TS_HOT;
    case StyledState::Disabled: return look.Checked ? TS_CHECKED : TS_DISABLED;
    default: return look.Checked ? TS_CHECKED : TS_NORMAL;
  }
}

bool IsSunken(StyledLook look) { return look.Checked || look.State == StyledState::Pressed; }

}  // namespace

TToolButton::TToolButton() : TButtonControl(StyledPart::ToolButton, kToolButtonSize) {
  SetTabStop(false);
  SetTransparent(true);
}

void TToolButton::SetButtonType(TToolButtonType type) {
  if (!AssignIfChanged(button_type_, type)) return;
  RecreateWindow();
  ContentChanged();
}

void TToolButton::SetDown(bool down) {
  if (!AssignIfChanged(down_, down)) return;
  UpdateWindowStyle();
  Send(BM_SETCHECK, down_);
}

bool TToolButton::IsHot() const { return Look().State == StyledState::Hot || Look().State == StyledState::Pressed; }

void TToolButton::SetGlyphLayout(TButtonLayout layout) {
  if (AssignIfChanged(glyph_layout_, layout)) ContentChanged();
}

void TToolButton::SetUseXPThemes(bool use) {
  if (AssignIfChanged(use_themes_, use)) Invalidate();
}

void TToolButton::SetImageIndex(int index) {
  if (AssignIfChanged(image_index_, index)) ContentChanged();
}

const TImageList* TToolButton::Images() const {
  const auto* bar = dynamic_cast<const TToolBar*>(Parent());
  return bar ? bar->Images() : nullptr;
}

void TToolButton::SetPngGlyph(TPngImage glyph) {
  png_glyph_ = std::move(glyph);
  ContentChanged();
}

void TToolButton::SetUsePng(bool use) {
  if (AssignIfChanged(use_png_, use)) ContentChanged();
}

void TToolButton::SetGlyph(TBitmap glyph, int frames) {
  glyph_ = std::move(glyph);
  glyph_frames_ = std::max(frames, 1);
  ContentChanged();
}

void TToolButton::ContentChanged() {
  Invalidate();
  if (auto* bar = dynamic_cast<TToolBar*>(Parent())) bar->AlignButtons();
}

// ---- Size

TToolButton::GlyphSource TToolButton::Source() const {
  if (image_index_ >= 0 && Images()) return GlyphSource::ImageList;
  if (use_png_ && !png_glyph_.Empty()) return GlyphSource::Png;
  return glyph_.Empty() ? GlyphSource::None : GlyphSource::Bitmap;
}

SIZE TToolButton::GlyphSize() const {
  switch (Source()) {
    case GlyphSource::ImageList: return Images()->ImageSize();
    case GlyphSource::Png: return png_glyph_.Size();
    case GlyphSource::Bitmap: return {GlyphFrameWidth(), glyph_.Height()};
    default: return {};
  }
}

TToolButton::Layout TToolButton::ContentLayout() const {
  const SIZE glyph = GlyphSize();
  const SIZE caption = Caption().empty() ? SIZE{} : MeasuringCanvas(Font()).MeasureString(Caption(), 0, 0);
  const bool has_both = glyph.cx > 0 && caption.cx > 0;

  if (glyph_layout_ == blGlyphLeft || glyph_layout_ == blGlyphRight) {
    const SIZE size{glyph.cx + (has_both ? ScalePixels(kSpacing.cx) : 0) + caption.cx, std::max(glyph.cy, caption.cy)};
    const auto place = [&](SIZE part, bool left) {
      return RectAt({left ? 0 : size.cx - part.cx, (size.cy - part.cy) / 2}, part);
    };
    return {place(glyph, glyph_layout_ == blGlyphLeft), place(caption, glyph_layout_ != blGlyphLeft), size};
  }
  const SIZE size{std::max(glyph.cx, caption.cx), glyph.cy + (has_both ? ScalePixels(kSpacing.cy) : 0) + caption.cy};
  const auto place = [&](SIZE part, bool top) {
    return RectAt({(size.cx - part.cx) / 2, top ? 0 : size.cy - part.cy}, part);
  };
  return {place(glyph, glyph_layout_ == blGlyphTop), place(caption, glyph_layout_ != blGlyphTop), size};
}

SIZE TToolButton::RequestSize() const {
  if (button_type_ != ebtButton) return {ScalePixels(kGapWidth), 0};
  const SIZE content = ContentLayout().Size;
  return {content.cx + 2 * ScalePixels(kMargins.cx), content.cy + 2 * ScalePixels(kMargins.cy)};
}

// ---- Painting

StyledLook TToolButton::Look() const {
  const StyledState state = TButtonControl::Look().State;
  return {held_ && state == StyledState::Hot ? StyledState::Pressed : state, down_};
}

void TToolButton::DrawGlyph(TCanvas& canvas, POINT at) const {
  switch (Source()) {
    case GlyphSource::ImageList:
      if (Enabled()) return Images()->Draw(canvas, at, image_index_);
      if (image_index_ < Images()->Count()) Images()->GetBitmap(image_index_).Grayed().Draw(canvas, at);
      break;
    case GlyphSource::Png:
      if (Enabled()) return png_glyph_.Draw(canvas, at);
      png_glyph_.Bitmap().Grayed().Draw(canvas, at);
      break;
    case GlyphSource::Bitmap: {
      const bool has_own_frame = Enabled() || glyph_frames_ > 1;
      const int left = Enabled() || !has_own_frame ? 0 : GlyphFrameWidth();
      const TBitmap frame = glyph_.Part(RectAt({left, 0}, GlyphSize()));
      (has_own_frame ? frame : frame.Grayed()).Draw(canvas, at);
      break;
    }
    case GlyphSource::None: break;
  }
}

void TToolButton::DrawFace(TCanvas& canvas) const {
  const RECT client = ClientRect();
  const StyledLook look = Look();
  if (use_themes_ && (DrawStyledPart(canvas, Part(), look, client) ||
                      DrawSystemThemePart(canvas, VSCLASS_TOOLBAR, TP_BUTTON, ThemeState(look), client))) {
    return;
  }
  if (down_) canvas.Fill(client, BlendColors(clBtnHighlight, clBtnFace, 128));
  if (IsSunken(look)) {
    canvas.Frame(client, clBtnShadow, clBtnHighlight);
  } else if (IsHot()) {
    canvas.Frame(client, clBtnHighlight, clBtnShadow);
  }
}

void TToolButton::DrawDivider(TCanvas& canvas) const {
  const int x = ClientWidth() / 2;
  canvas.Line({x - 1, kDividerInset}, {x - 1, ClientHeight() - kDividerInset}, clBtnShadow);
  canvas.Line({x, kDividerInset}, {x, ClientHeight() - kDividerInset}, clBtnHighlight);
}

void TToolButton::Paint(TCanvas& canvas) {
  if (button_type_ == ebtDivider) DrawDivider(canvas);
  if (button_type_ != ebtButton) return;

  DrawFace(canvas);
  const Layout layout = ContentLayout();
  const int shift = IsSunken(Look()) ? 1 : 0;
  const POINT origin = TopLeft(Moved(Centered(layout.Size, ClientRect()), shift, shift));
  DrawGlyph(canvas, TopLeft(Moved(layout.Glyph, origin.x, origin.y)));
  DrawCaption(canvas, Moved(layout.Caption, origin.x, origin.y), DT_CENTER | DT_NOCLIP);
  if (ShowsFocus()) canvas.FocusRect(Shrunk(ClientRect(), 2, 2));
}

// ---- Window and input

void TToolButton::CreateParams(WindowParams& params) const {
  TButtonControl::CreateParams(params);
  if (button_type_ != ebtButton) {
    params.SystemClass = nullptr;
  } else if (down_) {
    params.Style |= BS_CHECKBOX | BS_PUSHLIKE;
  }
}

void TToolButton::Click() {
  if (button_type_ == ebtButton) TButtonControl::Click();
}

// Windows' control would take the focus, so the left mouse button is kept from it.
LRESULT TToolButton::WndProc(const Message& message) {
  switch (message.Id) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Hold(message); return 0;
    case WM_LBUTTONUP: LetGo(message); return 0;
    case WM_CAPTURECHANGED:
      held_ = false;
      Send(BM_SETSTATE, FALSE);
      Invalidate();
      break;
    default: break;
  }
  return TButtonControl::WndProc(message);
}

void TToolButton::Hold(const Message& press) {
  if (!Enabled()) return;
  Application().Hints().CancelHint();
  SetCapture(Handle());
  held_ = true;
  Invalidate();
  MouseDown(MouseEvent::From(press));
}

void TToolButton::LetGo(const Message& release) {
  if (!std::exchange(held_, false)) return;
  ReleaseCapture();
  if (Contains(ClientRect(), release.Point())) Click();
}

}  // namespace bv
