#include "ui/dialogs/BVTaskDlgControls.h"

#include "ui/dialogs/BVTaskDlg.h"

namespace bv {
namespace {

constexpr int kFirstButtonId = 200;
constexpr int kFirstRadioButtonId = 300;

}  // namespace

void TBVTaskProgressBar::Assign(const TBVTaskProgressBar& source) {
  SetMin(source.min_);
  SetMax(source.max_);
  SetPosition(source.position_);
  SetState(source.state_);
  SetMarquee(source.marquee_);
  SetMarqueSpeed(source.marque_speed_);
}

void TBVTaskProgressBar::ApplyToDialog() {
  SendMarquee();
  SendRange();
  SendPosition();
  SendState();
}

void TBVTaskProgressBar::SetMarquee(bool marquee) {
  if (AssignIfChanged(marquee_, marquee)) SendMarquee();
}

void TBVTaskProgressBar::SetMarqueSpeed(int speed) {
  if (AssignIfChanged(marque_speed_, speed)) SendMarquee();
}

void TBVTaskProgressBar::SetState(TLMDTaskDlgProgressState state) {
  if (AssignIfChanged(state_, state)) SendState();
}

void TBVTaskProgressBar::SetMin(int min) {
  if (AssignIfChanged(min_, min)) SendRange();
}

void TBVTaskProgressBar::SetMax(int max) {
  if (AssignIfChanged(max_, max)) SendRange();
}

void TBVTaskProgressBar::SetPosition(int position) {
  if (AssignIfChanged(position_, position)) SendPosition();
}

void TBVTaskProgressBar::SendMarquee() const {
  Dialog.SendToDialog(TDM_SET_PROGRESS_BAR_MARQUEE, marquee_, marque_speed_);
}

void TBVTaskProgressBar::SendRange() const {
  Dialog.SendToDialog(TDM_SET_PROGRESS_BAR_RANGE, 0, MAKELPARAM(min_, max_));
}

void TBVTaskProgressBar::SendPosition() const { Dialog.SendToDialog(TDM_SET_PROGRESS_BAR_POS, position_, 0); }

void TBVTaskProgressBar::SendState() const { Dialog.SendToDialog(TDM_SET_PROGRESS_BAR_STATE, state_ + 1, 0); }

void TBVTaskDlgBaseButton::Assign(const TBVTaskDlgBaseButton& source) {
  Caption = source.Caption;
  SetEnabled(source.enabled_);
  ButtonId = source.ButtonId;
  SetIsDefault(source.IsDefault());
}

TaskDialogConfig& TBVTaskDlgBaseButton::DialogConfig() const { return dialog_.config_; }

void TBVTaskDlgBaseButton::StoreEnabled(bool enabled, TaskDialogMessage message) {
  if (AssignIfChanged(enabled_, enabled)) Send(message, enabled_);
}

void TBVTaskDlgBaseButton::StoreIsDefault(bool is_default, int& default_id) const {
  if (is_default || default_id == ButtonId) default_id = is_default ? ButtonId : 0;
}

void TBVTaskDlgBaseButton::Send(TaskDialogMessage message, LPARAM lparam) const {
  dialog_.SendToDialog(message, ButtonId, lparam);
}

TBVTaskDlgRadioButton::TBVTaskDlgRadioButton(TBVTaskDialog& dialog, int collection_id)
    : TBVTaskDlgBaseButton(dialog, kFirstRadioButtonId + collection_id) {}

void TBVTaskDlgRadioButton::Assign(const TBVTaskDlgRadioButton& source) {
  TBVTaskDlgBaseButton::Assign(source);
  OnClick = source.OnClick;
}

void TBVTaskDlgRadioButton::DoClick(TComponent& sender) { Fire(OnClick, sender); }

TBVTaskDlgButton::TBVTaskDlgButton(TBVTaskDialog& dialog, int collection_id)
    : TBVTaskDlgBaseButton(dialog, kFirstButtonId + collection_id) {}

void TBVTaskDlgButton::Assign(const TBVTaskDlgButton& source) {
  TBVTaskDlgBaseButton::Assign(source);
  SetIsElevationButton(source.is_elevation_button_);
  OnClick = source.OnClick;
}

void TBVTaskDlgButton::UpdateState() {
  Send(TDM_ENABLE_BUTTON, Enabled());
  Send(TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, is_elevation_button_);
}

void TBVTaskDlgButton::DoClick(TComponent& sender, bool& no_close) { Fire(OnClick, sender, no_close); }

void TBVTaskDlgButton::SetIsElevationButton(bool is_elevation_button) {
  if (AssignIfChanged(is_elevation_button_, is_elevation_button)) {
    Send(TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, is_elevation_button_);
  }
}

}  // namespace bv
