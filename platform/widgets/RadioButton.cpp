#include "platform/widgets/RadioButton.h"

#include <algorithm>

namespace bv {

bool TRadioButton::TabStop() const {
  const std::vector<TRadioButton*> group = Reachable();
  const auto checked = std::ranges::find_if(group, &TRadioButton::Checked);
  const bool stands_for_group = group.empty() || this == (checked != group.end() ? *checked : group.front());
  return stands_for_group && TCheckableButton::TabStop();
}

void TRadioButton::Click() {
  SetChecked(true);
  TCheckableButton::Click();
}

void TRadioButton::CheckedChanged() {
  if (!Checked()) return;
  for (TRadioButton* other : Group()) {
    if (other != this) other->SetChecked(false);
  }
}

void TRadioButton::CreateParams(WindowParams& params) const {
  TCheckableButton::CreateParams(params);
  params.Style |= BS_RADIOBUTTON;
}

bool TRadioButton::WantsKey(WORD key) const { return IsArrowKey(key) || TCheckableButton::WantsKey(key); }

void TRadioButton::KeyDown(WORD& key, TShiftState shift) {
  if (!IsArrowKey(key)) return TCheckableButton::KeyDown(key, shift);

  std::vector<TRadioButton*> group = Reachable();
  if (const WORD arrow = std::exchange(key, 0); arrow == VK_LEFT || arrow == VK_UP) std::ranges::reverse(group);
  auto place = std::ranges::find(group, this);
  if (place == group.end()) return;
  TRadioButton& next = ++place == group.end() ? *group.front() : **place;
  next.SetFocus();
  if (!next.Checked()) next.Click();
}

std::vector<TRadioButton*> TRadioButton::Group() const {
  std::vector<TRadioButton*> group;
  if (!Parent()) return group;
  for (TControl* control : Parent()->TabOrderList()) {
    auto* button = dynamic_cast<TRadioButton*>(control);
    if (button && button->Parent() == Parent()) group.push_back(button);
  }
  return group;
}

std::vector<TRadioButton*> TRadioButton::Reachable() const {
  std::vector<TRadioButton*> group = Group();
  std::erase_if(group, [](const TRadioButton* button) { return !button->CanFocus(); });
  return group;
}

}  // namespace bv
