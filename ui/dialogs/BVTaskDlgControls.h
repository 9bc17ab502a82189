// The parts of a TBVTaskDialog: its progress bar, buttons and radio buttons. While the dialog is shown, a change to a
// part's state reaches it at once; captions and ids are read when it is executed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "ui/dialogs/TaskDialogConfig.h"

namespace bv {

class TBVTaskDialog;

enum TLMDTaskDlgProgressState : std::uint8_t { tdpsNormal, tdpsError, tdsPaused };

using TLMDOnTaskDialogButtonClick = std::function<void(TComponent& sender, bool& no_close_dialog)>;

class TBVTaskDlgControl : NonCopyable {
 public:
  explicit TBVTaskDlgControl(TBVTaskDialog& dialog) : Dialog(dialog) {}
  virtual ~TBVTaskDlgControl() = default;

  // Sends all settings to the shown dialog.
  virtual void ApplyToDialog() = 0;

  TBVTaskDialog& Dialog;
};

class TBVTaskProgressBar : public TBVTaskDlgControl {
 public:
  using TBVTaskDlgControl::TBVTaskDlgControl;

  void Assign(const TBVTaskProgressBar& source);
  void ApplyToDialog() override;

  bool Marquee() const { return marquee_; }
  void SetMarquee(bool marquee);
  // Milliseconds between the marquee's steps; 0 is the usual time.
  int MarqueSpeed() const { return marque_speed_; }
  void SetMarqueSpeed(int speed);
  TLMDTaskDlgProgressState State() const { return state_; }
  void SetState(TLMDTaskDlgProgressState state);
  // The dialog gets the low 16 bits of each bound.
  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int Position() const { return position_; }
  void SetPosition(int position);

 private:
  void SendMarquee() const;
  void SendRange() const;
  void SendPosition() const;
  void SendState() const;

  int min_ = 0;
  int position_ = 0;
  int max_ = 100;
  TLMDTaskDlgProgressState state_ = tdpsNormal;
  bool marquee_ = false;
  int marque_speed_ = 0;
};

class TBVTaskDlgBaseButton : NonCopyable {
 public:
  virtual ~TBVTaskDlgBaseButton() = default;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled) = 0;
  // The dialog remembers its default by the id, so set ButtonId first.
  bool IsDefault() const { return GetIsDefault(); }
  virtual void SetIsDefault(bool is_default) = 0;

  // Sends the state to the shown dialog.
  virtual void UpdateState() = 0;
  // Clicks it in the shown dialog.
  virtual void Click() = 0;

  int ButtonId;
  std::wstring Caption;

 protected:
  TBVTaskDlgBaseButton(TBVTaskDialog& dialog, int id) : ButtonId(id), dialog_(dialog) {}

  virtual bool GetIsDefault() const = 0;

  void Assign(const TBVTaskDlgBaseButton& source);
  TaskDialogConfig& DialogConfig() const;
  // A message about this item.
  void Send(TaskDialogMessage message, LPARAM lparam = 0) const;
  // `message` tells the shown dialog of a change.
  void StoreEnabled(bool enabled, TaskDialogMessage message);
  // Leaves another item's id in `default_id` unless this one takes its place.
  void StoreIsDefault(bool is_default, int& default_id) const;

 private:
  TBVTaskDialog& dialog_;
  bool enabled_ = true;
};

// Its id is at first 300 plus its number in the collection.
class TBVTaskDlgRadioButton : public TBVTaskDlgBaseButton {
 public:
  TBVTaskDlgRadioButton(TBVTaskDialog& dialog, int collection_id);

  void Assign(const TBVTaskDlgRadioButton& source);
  void SetEnabled(bool enabled) override { StoreEnabled(enabled, TDM_ENABLE_RADIO_BUTTON); }
  void SetIsDefault(bool is_default) override { StoreIsDefault(is_default, DialogConfig().nDefaultRadioButton); }
  void UpdateState() override { Send(TDM_ENABLE_RADIO_BUTTON, Enabled()); }
  void Click() override { Send(TDM_CLICK_RADIO_BUTTON); }
  virtual void DoClick(TComponent& sender);

  TNotifyEvent OnClick;

 protected:
  bool GetIsDefault() const override { return DialogConfig().nDefaultRadioButton == ButtonId; }
};

// A push button or a command link. Its id is at first 200 plus its number in the collection. A line feed in a command
// link's caption begins its note.
class TBVTaskDlgButton : public TBVTaskDlgBaseButton {
 public:
  TBVTaskDlgButton(TBVTaskDialog& dialog, int collection_id);

  void Assign(const TBVTaskDlgButton& source);
  void SetEnabled(bool enabled) override { StoreEnabled(enabled, TDM_ENABLE_BUTTON); }
  void SetIsDefault(bool is_default) override { StoreIsDefault(is_default, DialogConfig().nDefaultButton); }
  void UpdateState() override;
  void Click() override { Send(TDM_CLICK_BUTTON); }
  virtual void DoClick(TComponent& sender, bool& no_close);

  // A shield on a command link.
  bool IsElevationButton() const { return is_elevation_button_; }
  void SetIsElevationButton(bool is_elevation_button);

  TLMDOnTaskDialogButtonClick OnClick;

 protected:
  bool GetIsDefault() const override { return DialogConfig().nDefaultButton == ButtonId; }

 private:
  bool is_elevation_button_ = false;
};

// The buttons or the radio buttons of a dialog. New items are numbered from 0, and no number is used twice. An index
// outside the collection throws EListError.
template <class Item>
class TBVTaskDlgButtons : NonCopyable {
 public:
  explicit TBVTaskDlgButtons(TBVTaskDialog& dialog) : dialog_(dialog) {}

  int Count() const { return static_cast<int>(items_.size()); }
  Item& operator[](int index) const { return *items_[CheckIndex(index, items_.size())]; }

  Item& Add() { return *items_.emplace_back(std::make_unique<Item>(dialog_, next_id_++)); }
  void Delete(int index) { items_.erase(items_.begin() + CheckIndex(index, items_.size())); }
  void Clear() { items_.clear(); }

  void Assign(const TBVTaskDlgButtons& source) {
    if (&source == this) return;
    Clear();
    for (const auto& item : source.items_) Add().Assign(*item);
  }

  // The entries for the record. They point at the captions.
  std::vector<TaskDialogButton> BuildButtonArray() const {
    std::vector<TaskDialogButton> array;
    array.reserve(items_.size());
    for (const auto& item : items_) array.push_back({item->ButtonId, item->Caption.c_str()});
    return array;
  }

 private:
  TBVTaskDialog& dialog_;
  std::vector<std::unique_ptr<Item>> items_;
  int next_id_ = 0;
};

}  // namespace bv
