#include "platform/widgets/ToolBar.h"

#include <vsstyle.h>

#include <algorithm>

#include "platform/styles/SystemTheme.h"
#include "platform/windowing/Hints.h"

namespace bv {
namespace {

SIZE SizeInRow(const TControl& control) {
  const auto* button = dynamic_cast<const TToolButton*>(&control);
  return button ? button->RequestSize() : RectSize(control.Bounds());
}

void DrawGradient(TCanvas& canvas, const RECT& rect, const TGradient& gradient) {
  const int steps = std::max(gradient.Steps, 2);
  const auto edge = [&](int step) { return rect.top + RectHeight(rect) * step / steps; };
  for (int step = 0; step < steps; ++step) {
    canvas.Fill({rect.left, edge(step), rect.right, edge(step + 1)},
                BlendColors(gradient.EndColor, gradient.StartColor, 256 * step / (steps - 1)));
  }
}

void AddMenuItemFor(TToolButton& button, TPopupMenu& menu) {
  // A button that is only a picture is known by its hint.
  const std::wstring caption = button.Caption().empty() ? std::wstring(ShortHint(button.Hint)) : button.Caption();
  TMenuItem& item = menu.Items().Add(menu, caption, [target = Watch<TToolButton>(&button)](TComponent&) {
    if (target) target->Click();
  });
  item.Hint = button.Hint;
  item.SetEnabled(button.Enabled());
  item.SetChecked(button.Down());
}

}  // namespace

void TToolBar::AfterConstruction() {
  TPanel::AfterConstruction();
  overflow_menu_ = &Create<TPopupMenu>(*this);
  overflow_button_ = &Create<TToolButton>(*this);
  overflow_button_->SetCaption(L"»");
  overflow_button_->OnClick = [this](TComponent&) { ShowOverflowMenu(); };
  overflow_button_->SetParent(this);
}

TToolButton& TToolBar::CreateButton() { return Create<TToolButton>(*this); }

TToolButton& TToolBar::AddButton(TToolButtonType type) {
  TToolButton& button = CreateButton();
  button.SetButtonType(type);
  button.SetGlyphLayout(glyph_layout_);
  button.SetUseXPThemes(use_themes_);
  button.SetParent(this);
  return button;
}

std::vector<TToolButton*> TToolBar::Buttons() const {
  std::vector<TToolButton*> buttons;
  for (TControl* child : Children()) {
    auto* button = dynamic_cast<TToolButton*>(child);
    if (button && button != overflow_button_.Get()) buttons.push_back(button);
  }
  return buttons;
}

void TToolBar::SetImages(TImageList* images) {
  images_ = images;
  AlignButtons();
}

void TToolBar::SetGlyphLayout(TButtonLayout layout) {
  glyph_layout_ = layout;
  for (TToolButton* button : Buttons()) button->SetGlyphLayout(layout);
}

void TToolBar::SetUseXPThemes(bool use) {
  use_themes_ = use;
  for (TToolButton* button : Buttons()) button->SetUseXPThemes(use);
  Invalidate();
}

void TToolBar::SetAutoSize(bool auto_size) {
  if (AssignIfChanged(auto_size_, auto_size)) AlignButtons();
}

void TToolBar::SetButtonOffset(SIZE offset) {
  if (AssignIfChanged(button_offset_, offset)) AlignButtons();
}

void TToolBar::SetBackgroundType(TBackgroundType type) {
  if (AssignIfChanged(background_type_, type)) Invalidate();
}

void TToolBar::SetGradient(const TGradient& gradient) {
  if (AssignIfChanged(gradient_, gradient)) Invalidate();
}

// ---- Layout

std::vector<TControl*> TToolBar::Row() const {
  std::vector<TControl*> row;
  std::ranges::copy_if(Children(), std::back_inserter(row), [this](const TControl* child) {
    return child->Visible() && child->Align() == alNone && child != overflow_button_.Get();
  });
  return row;
}

SIZE TToolBar::RowSize() const {
  SIZE row{};
  for (const TControl* control : Row()) {
    const SIZE size = SizeInRow(*control);
    row = {row.cx + size.cx, std::max(row.cy, size.cy)};
  }
  return row;
}

SIZE TToolBar::Margins() const {
  const POINT frame = TopLeft(AlignArea());
  return {frame.x + ScalePixels(button_offset_.cx), frame.y + ScalePixels(button_offset_.cy)};
}

SIZE TToolBar::FitSize(SIZE size) const {
  if (!auto_size_ || Row().empty()) return size;
  const SIZE row = RowSize();
  return {row.cx + 2 * Margins().cx + FrameSize().cx, row.cy + 2 * Margins().cy + FrameSize().cy};
}

void TToolBar::AlignButtons() {
  if (placing_ || Destroying()) return;
  PlaceRow();
  LooksChanged();
}

void TToolBar::PlaceRow() {
  if (!overflow_button_) return;
  const ScopedValue placing(placing_, true);
  const RECT area = Shrunk(ClientRect(), Margins().cx, Margins().cy);
  const SIZE row = RowSize();
  const bool overflows = row.cx > RectWidth(area);
  const int overflow_width = overflow_button_->RequestSize().cx;
  const int limit = overflows ? area.right - overflow_width : area.right;
  overflow_button_->SetVisible(overflows);
  overflow_button_->SetBounds(limit, area.top, overflow_width, row.cy);

  int x = area.left;
  for (TControl* control : Row()) {
    SIZE size = SizeInRow(*control);
    if (dynamic_cast<TToolButton*>(control)) size.cy = row.cy;
    // Beyond the right edge a button stays visible in its own eyes, and its mnemonic goes on working.
    if (x + size.cx > limit) x = std::max(x, ClientWidth());
    control->SetBounds(RectAt({x, area.top + (row.cy - size.cy) / 2}, size));
    x += size.cx;
  }
}

void TToolBar::ScaleBy(int multiplier, int divisor) {
  const Watch<TToolBar> self(this);
  TPanel::ScaleBy(multiplier, divisor);
  if (self) AlignButtons();
}

void TToolBar::Resize() {
  PlaceRow();
  TPanel::Resize();
}

void TToolBar::ChildrenChanged() {
  TPanel::ChildrenChanged();
  AlignButtons();
}

void TToolBar::PaintBackground(TCanvas& canvas) {
  TPanel::PaintBackground(canvas);
  if (use_themes_ && !HasStyledPart(StyledPart::ToolButton) &&
      DrawSystemThemePart(canvas, VSCLASS_REBAR, 0, 0, ClientRect())) {
    return;
  }
  if (background_type_ == bgtVertGradient) DrawGradient(canvas, ClientRect(), gradient_);
}

void TToolBar::ShowOverflowMenu() {
  TPopupMenu& menu = OverflowMenu();
  menu.ForEachOwned<TMenuItem>([](TMenuItem& item) { item.Free(); });
  bool after_gap = false;
  for (TToolButton* button : Buttons()) {
    if (!button->Visible() || button->Left() < ClientWidth()) continue;
    if (button->ButtonType() != ebtButton) {
      after_gap = !menu.Items().Items().empty();
      continue;
    }
    if (std::exchange(after_gap, false)) menu.Items().Add(menu, kSeparatorCaption);
    AddMenuItemFor(*button, menu);
  }
  menu.Popup(ClientToScreen({overflow_button_->Left(), overflow_button_->Bottom()}));
}

}  // namespace bv
