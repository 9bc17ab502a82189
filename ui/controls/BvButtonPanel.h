// The bar of standard buttons at the bottom of a dialog. Its style decides which buttons there are; it keeps the
// visible ones right-aligned. The captions are marked, and are translated with the form.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/widgets/FittingButton.h"
#include "platform/widgets/Panel.h"

namespace bv {

enum TBVButtonType : std::uint8_t {
  btOK,
  btAbbrechen,
  btSchliessen,
  btWeiter,
  btZurueck,
  btStarten,
  btUebernehmen,
  btEnde,
  btCustom
};
using TBVButtonTypes = FlagSet<TBVButtonType, std::uint16_t>;

enum TBVDialogStyle : std::uint8_t {
  dsDialog,  // OK and Abbrechen
  dsWizard,  // all but those two
  dsInfo,    // OK
  dsCustom   // all
};

// From a button to the inner panel: it was shown, hidden or resized. From the inner panel to the bar: arrange.
inline constexpr UINT kButtonChangedMessage = WM_USER + 101;
inline constexpr UINT kArrangeButtonsMessage = WM_USER + 102;

class TBVControlButton : public TFittingButton {
 public:
  TBVControlButton();

  TBVButtonType ButtonType() const { return button_type_; }
  // Also sets the type's caption and width, and makes btAbbrechen the cancel button.
  void SetButtonType(TBVButtonType type);

 protected:
  void VisibleChanged() override;
  void Resize() override;

 private:
  TBVButtonType button_type_ = btOK;
};

// Frees a button when it is removed. One that has been freed by someone else is no longer listed.
class TBVControlButtonList {
 public:
  std::vector<TBVControlButton*> Items() const;
  void Add(ScopedComponent<TBVControlButton> button) { buttons_.push_back(std::move(button)); }
  // The index in Items of the first button of that type; -1 when there is none.
  int IndexOfType(TBVButtonType type) const;
  bool HasType(TBVButtonType type) const { return IndexOfType(type) >= 0; }
  // Removes all but the custom buttons.
  void DeleteStyleButtons();

 private:
  std::vector<ScopedComponent<TBVControlButton>> buttons_;
};

// The inner panel, on which the buttons lie.
class TBVCustomPanel : public TPanel {
 protected:
  void Resize() override;
  LRESULT WndProc(const Message& message) override;
};

class TBVButtonPanel : public TPanel {
 public:
  // 40 high, at the bottom, in the style dsDialog.
  TBVButtonPanel();

  TBVDialogStyle DialogStyle() const { return dialog_style_; }
  // Makes the style's buttons anew, all visible, also for the present style. Custom buttons stay.
  void SetDialogStyle(TBVDialogStyle style);
  TBVButtonTypes StyleButtons() const { return style_buttons_; }
  bool IsStyleButton(TBVButtonType type) const { return style_buttons_.Has(type); }

  // On a bar that has its window, the buttons close up once the present message has been handled.
  TBVButtonTypes ButtonsVisible() const { return buttons_visible_; }
  void SetButtonsVisible(TBVButtonTypes types);
  // The custom buttons begin at the bar's left edge.
  bool CustomButtonsLeft() const { return custom_buttons_left_; }
  void SetCustomButtonsLeft(bool left);

  // A new button, unless the style has no such type or the standard button exists: then ButtonOfType. Null when the
  // button cannot be made, as a custom button cannot while another is still named "btnCustom".
  TBVControlButton* AddButton(TBVButtonType type);
  // The first button of that type; null when there is none.
  TBVControlButton* ButtonOfType(TBVButtonType type) const;

  // The sender is the button. An event is kept through changes of the style.
  const TNotifyEvent& OnClickOk() const { return click_events_[btOK]; }
  void SetOnClickOk(TNotifyEvent event) { SetClickEvent(btOK, std::move(event)); }
  const TNotifyEvent& OnClickAbbrechen() const { return click_events_[btAbbrechen]; }
  void SetOnClickAbbrechen(TNotifyEvent event) { SetClickEvent(btAbbrechen, std::move(event)); }
  const TNotifyEvent& OnClickSchliessen() const { return click_events_[btSchliessen]; }
  void SetOnClickSchliessen(TNotifyEvent event) { SetClickEvent(btSchliessen, std::move(event)); }
  const TNotifyEvent& OnClickWeiter() const { return click_events_[btWeiter]; }
  void SetOnClickWeiter(TNotifyEvent event) { SetClickEvent(btWeiter, std::move(event)); }
  const TNotifyEvent& OnClickZurueck() const { return click_events_[btZurueck]; }
  void SetOnClickZurueck(TNotifyEvent event) { SetClickEvent(btZurueck, std::move(event)); }
  const TNotifyEvent& OnClickStarten() const { return click_events_[btStarten]; }
  void SetOnClickStarten(TNotifyEvent event) { SetClickEvent(btStarten, std::move(event)); }
  const TNotifyEvent& OnClickUebernehmen() const { return click_events_[btUebernehmen]; }
  void SetOnClickUebernehmen(TNotifyEvent event) { SetClickEvent(btUebernehmen, std::move(event)); }
  const TNotifyEvent& OnClickEnde() const { return click_events_[btEnde]; }
  void SetOnClickEnde(TNotifyEvent event) { SetClickEvent(btEnde, std::move(event)); }

  // Buttons that are made afterwards are scaled alike.
  void ScaleBy(int multiplier, int divisor) override;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  void Resize() override;
  void WindowCreated() override;
  LRESULT WndProc(const Message& message) override;

 private:
  void SetClickEvent(TBVButtonType type, TNotifyEvent event);
  void CreateButtons();
  TBVControlButton& CreateButton(TBVButtonType type);
  void ArrangeButtons();
  // Places the buttons of a type to the left of `x`, and returns where the next one ends.
  int PlaceButton(TBVButtonType type, int x, bool compact);

  TBVDialogStyle dialog_style_ = dsDialog;
  TBVButtonTypes style_buttons_;
  TBVControlButtonList buttons_;
  bool custom_buttons_left_ = false;
  TBVButtonTypes buttons_visible_;
  std::array<TNotifyEvent, btCustom + 1> click_events_;
  Watch<TBVCustomPanel> inner_panel_;
  bool creating_buttons_ = false;  // they are arranged once, when all are there
  int pixels_per_inch_ = kDesignPixelsPerInch;
};

}  // namespace bv
