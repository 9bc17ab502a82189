// Where the task dialog form's controls go. Sizes are plain pixels unless they are scaled here.
#include <algorithm>

#include "platform/windowing/Screen.h"
#include "ui/dialogs/BVTaskDialogTemplate.h"

namespace bv {
namespace {

constexpr int kTopMargin = 10;
// What the widest form leaves of the screen.
constexpr int kScreenReserve = 100;
constexpr int kRadioButtonIndent = 8;
// Below a radio button, and between the expand button and the check box.
constexpr int kStackGap = 5;
// Above and below the command links.
constexpr int kCommandLinkGap = 20;
// Scaled: what a bar is higher than its content, and the button bar higher again.
constexpr int kBarPadding = 20;
constexpr int kButtonBarExtra = 10;

int WidestClient() { return Screen().Width() - kScreenReserve; }

bool IsCommandLink(const TButton* button) { return dynamic_cast<const TCommandLink*>(button) != nullptr; }

void PlaceInColumn(TControl& control, int left, int width) {
  control.SetLeft(left);
  control.SetWidth(width);
}

// Returns the control's bottom.
int PlaceAt(TControl& control, int top) {
  control.SetTop(top);
  return control.Bottom();
}

void CenterVertically(TControl& control) { control.SetTop((control.Parent()->Height() - control.Height()) / 2); }

}  // namespace

// Grows the form but does not shrink it, and stops at the widest client. The columns are laid out
// even when the width stays, because a caller may have changed a child's width just before, as
// WidenForMainInstruction does.
void TBVCustomTaskDialog::WidenTo(int client_width) {
  client_width = std::min(client_width, WidestClient());
  if (client_width > ClientWidth()) SetClientWidth(client_width);
  ArrangeHorizontally();
}

void TBVCustomTaskDialog::WidenForMainInstruction() {
  // The label gets the most room that a form may have, and its right edge then decides the form's
  // width. Its Left must be set already, which BuildDialog ensures by an earlier
  // ArrangeHorizontally.
  main_instruction_->SetWidth(WidestClient() - Margin - main_instruction_->Left());
  WidenTo(main_instruction_->Right() + Margin);
}

// Both lists are filled from right to left, the common buttons first, so the last element is the
// leftmost button. Command links are left out, since they stand in the form and not in the bar.
std::vector<TButton*> TBVCustomTaskDialog::PushButtons() const {
  std::vector<TButton*> buttons = CommonButtonList;
  std::ranges::remove_copy_if(CustomButtonList, std::back_inserter(buttons), IsCommandLink);
  return buttons;
}

int TBVCustomTaskDialog::PushButtonsLeft(int otherwise) const {
  const auto buttons = PushButtons();
  return buttons.empty() ? otherwise : buttons.back()->Left();
}

// The buttons keep their distance from the right edge: widening from 444 to 500 moves each by 56.
// `old_width` has to be the width for which they were last placed.
void TBVCustomTaskDialog::ShiftButtons(int old_width) {
  for (TButton* button : PushButtons()) button->SetLeft(button->Left() + ClientWidth() - old_width);
}

void TBVCustomTaskDialog::ArrangeHorizontally() {
  const int icon_width = main_icon_->Visible() ? main_icon_->Width() : 0;
  main_icon_->SetLeft(Margin);
  // Left and width of the text column add up to ClientWidth() - Margin, with or without an icon; a
  // hidden icon takes no room.
  ContentWidth = ClientWidth() - 2 * Margin - icon_width;
  Indent = Margin + icon_width;

  const int left = Indent + Margin;
  const int width = ContentWidth - Margin;
  PlaceInColumn(*main_instruction_, left, width);
  PlaceInColumn(*content_, left, width);
  PlaceInColumn(*progress_bar_, left, width);
  for (TRadioButton* radio : RadioButtonList) radio->SetLeft(left + kRadioButtonIndent);
  for (TButton* button : CustomButtonList) {
    if (IsCommandLink(button)) PlaceInColumn(*button, left, width);
  }

  // The bars come before their labels, whose widths are taken from the bars' client widths.
  for (TPanel* bar : {ButtonBar, FooterBar, ExpandedFooterBar}) PlaceInColumn(*bar, 0, ClientWidth());
  if (ExpandsInFooter()) {
    PlaceInColumn(*expanded_information_, Margin, ExpandedFooterBar->ClientWidth() - 2 * Margin);
  } else {
    PlaceInColumn(*expanded_information_, left, width);
  }
  footer_icon_->SetLeft(Margin);
  const int footer_left = footer_icon_->Visible() ? footer_icon_->Right() + Margin : Margin;
  PlaceInColumn(*footer_, footer_left, FooterBar->ClientWidth() - Margin - footer_left);
}

void TBVCustomTaskDialog::ArrangeVertically() {
  // Visibility is settled first, because ArrangeFooters skips a hidden bar.
  expanded_information_->SetVisible(expando_->Expanded());
  ExpandedFooterBar->SetVisible(expando_->Expanded() && ExpandsInFooter());

  // Each part takes the y where it starts and returns the y where the next begins.
  const int height = ArrangeFooters(ArrangeButtonBar(ArrangeUpperPart(kTopMargin)));
  // Compared before the height is set. A form that grows may reach past the work area and is moved
  // back; one that shrinks stays where it is.
  const bool grows = height > ClientHeight();
  SetClientHeight(height);
  if (grows && Visible()) SetBounds(KeptInside(Bounds(), MonitorWorkArea()));
}

int TBVCustomTaskDialog::ArrangeUpperPart(int y) {
  main_icon_->SetTop(y);
  y = PlaceAt(*main_instruction_, y);
  y = PlaceAt(*content_, y + Spacing);
  if (expando_->Expanded() && !ExpandsInFooter()) y = PlaceAt(*expanded_information_, y + Spacing);
  progress_bar_->SetVisible(DialogConfig.HasFlag(kProgressBarFlags));
  if (progress_bar_->Visible()) y = PlaceAt(*progress_bar_, y + Spacing) + Spacing;
  for (TRadioButton* radio : RadioButtonList) y = PlaceAt(*radio, y) + kStackGap;

  y += kCommandLinkGap;
  for (TButton* button : CustomButtonList) {
    if (IsCommandLink(button)) y = PlaceAt(*button, y);
  }
  if (DialogConfig.HasFlag(kCommandLinkFlags)) y += kCommandLinkGap;
  return std::max(y + Spacing, main_icon_->Visible() ? main_icon_->Bottom() + kTopMargin : 0);
}

int TBVCustomTaskDialog::ArrangeButtonBar(int y) {
  const int padding = ScaleToScreen(kBarPadding);
  ButtonBar->SetHeight(ScaleToScreen(kButtonBarExtra) + expando_->Height() + padding);
  for (TButton* button : PushButtons()) button->SetTop(padding / 2);

  const int below_expando = verification_->Visible() ? kStackGap + verification_->Height() : 0;
  // Centres the expand button and the check box as one stack: in a bar 50 high, with heights 20
  // and 17, the button's top is (50 - 22 - 20) / 2 = 4 and the check box runs from 29 to 46, which
  // leaves 4 below too.
  expando_->SetTop((ButtonBar->Height() - below_expando - expando_->Height()) / 2);
  if (expando_->Visible()) {
    verification_->SetTop(expando_->Bottom() + kStackGap);
  } else {
    CenterVertically(*verification_);
  }
  return PlaceAt(*ButtonBar, y);
}

int TBVCustomTaskDialog::ArrangeFooters(int y) {
  const int padding = ScaleToScreen(kBarPadding);
  if (FooterBar->Visible()) {
    FooterBar->SetHeight(footer_->Height() + padding);
    CenterVertically(*footer_);
    CenterVertically(*footer_icon_);
    y = PlaceAt(*FooterBar, y);
  }
  if (ExpandedFooterBar->Visible()) {
    ExpandedFooterBar->SetHeight(expanded_information_->Height() + padding);
    CenterVertically(*expanded_information_);
    y = PlaceAt(*ExpandedFooterBar, y);
  }
  return y;
}

}  // namespace bv
