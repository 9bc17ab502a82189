/*
 * Makes the standard buttons of a dialog style and keeps them arranged on an inner panel. Setting
 * a style records its types, frees the old standard buttons, makes the new ones and arranges them
 * once at the end. Later changes travel upwards as messages: a button tells the inner panel that
 * it was shown, hidden or resized, and the panel asks the bar to arrange. Button types and styles
 * are indexes into the tables here, so enum and table must keep the same order. The list owns the
 * buttons, while click events and scale are held by the bar and given to each button it makes.
 */
#include "ui/controls/BvButtonPanel.h"

#include <algorithm>
#include <span>

#include "platform/core/Exception.h"
#include "platform/core/Property.h"
#include "platform/widgets/Bevel.h"

namespace bv {
namespace {

constexpr int kBarHeight = 40;
constexpr int kButtonTop = 7;
constexpr int kMargin = 8;
constexpr int kGap = 4;
// Used in the wizard between btWeiter and the button to its left, so that the two look like a
// pair.
constexpr int kCompactGap = 2;

// The key that presses the button: Enter for Default, Esc for Cancel.
enum class Role : std::uint8_t { None, Default, Cancel };

struct ButtonInfo {
  std::wstring_view Caption;
  int Width;
  std::string_view Name;
  Role Key;
};

// By TBVButtonType.
constexpr ButtonInfo kButtons[] = {
    {L"!!Ok", 75, "btnOk", Role::Default},
    {L"!!Abbruch", 75, "btnAbbrechen", Role::Cancel},
    {L"!!Schließen", 75, "btnSchliessen", Role::Cancel},
    {L"!!Weiter >", 75, "btnWeiter", Role::Default},
    {L"!!< Zurück", 75, "btnZurueck", Role::None},
    {L"!!Starten", 89, "btnStarten", Role::None},
    {L"!!Übernehmen", 81, "btnUebernehmen", Role::None},
    {L"!!Abbruch", 75, "btnEnde", Role::Cancel},
    {L"::", 75, "btnCustom", Role::None},
};

// The buttons of each style, from right to left.
constexpr TBVButtonType kDialogOrder[] = {btAbbrechen, btOK, btCustom};
constexpr TBVButtonType kWizardOrder[] = {btStarten,     btWeiter, btZurueck, btSchliessen,
                                          btUebernehmen, btEnde,   btCustom};
constexpr TBVButtonType kInfoOrder[] = {btOK, btCustom};
// The reverse of the enum, so btOK ends up leftmost and the custom buttons rightmost.
constexpr TBVButtonType kCustomOrder[] = {btCustom, btEnde,       btUebernehmen, btStarten, btZurueck,
                                          btWeiter, btSchliessen, btAbbrechen,   btOK};
// By TBVDialogStyle.
constexpr std::span<const TBVButtonType> kOrders[] = {kDialogOrder, kWizardOrder, kInfoOrder, kCustomOrder};

// A parent without a window has no queue, and gets the message at once.
void PostToParent(const TControl& control, UINT message) {
  TControl* const parent = control.Parent();
  if (!parent || parent->Destroying()) return;
  // Posted, so that the sender has finished its own change before anything is arranged.
  if (parent->HandleAllocated()) {
    PostMessageW(parent->Handle(), message, 0, 0);
  } else {
    parent->Perform(message);
  }
}

}  // namespace

// ---- TBVControlButton

TBVControlButton::TBVControlButton() { SetTop(kButtonTop); }

void TBVControlButton::SetButtonType(TBVButtonType type) {
  // The index is checked before anything is stored.
  const ButtonInfo& info = kButtons[CheckIndex(type, std::size(kButtons))];
  button_type_ = type;
  SetCaption(info.Caption);
  SetWidth(info.Width);
  // For a button used on its own. CreateButton sets Cancel again from the table, where
  // btSchliessen and btEnde have that role too.
  Cancel = type == btAbbrechen;
}

void TBVControlButton::VisibleChanged() {
  TFittingButton::VisibleChanged();
  PostToParent(*this, kButtonChangedMessage);
}

// A width set before the button has a parent, as in CreateButton, sends nothing.
void TBVControlButton::Resize() {
  PostToParent(*this, kButtonChangedMessage);
  TFittingButton::Resize();
}

// ---- TBVControlButtonList

std::vector<TBVControlButton*> TBVControlButtonList::Items() const {
  // Skips entries whose button was freed elsewhere. An index into this result is therefore not one
  // into `buttons_`: with the second of three entries freed, the third button has index 1.
  std::vector<TBVControlButton*> items;
  for (const auto& button : buttons_) {
    if (button) items.push_back(button.Get());
  }
  return items;
}

int TBVControlButtonList::IndexOfType(TBVButtonType type) const {
  const auto items = Items();
  const auto found = std::ranges::find(items, type, &TBVControlButton::ButtonType);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void TBVControlButtonList::DeleteStyleButtons() {
  for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button) {
    // Reset frees the button but leaves its entry, so the iterators stay valid. The empty entries
    // are erased afterwards, along with those of buttons freed elsewhere.
    if (*button && (*button)->ButtonType() != btCustom) button->Reset();
  }
  std::erase_if(buttons_, [](const auto& button) { return !button; });
}

// ---- TBVCustomPanel

void TBVCustomPanel::Resize() {
  PostToParent(*this, kArrangeButtonsMessage);
  TPanel::Resize();
}

LRESULT TBVCustomPanel::WndProc(const Message& message) {
  // The buttons' parent is this panel, not the bar, so their message is passed on as a request to
  // arrange.
  if (message.Id != kButtonChangedMessage) return TPanel::WndProc(message);
  PostToParent(*this, kArrangeButtonsMessage);
  return 0;
}

// ---- TBVButtonPanel

TBVButtonPanel::TBVButtonPanel() {
  SetHeight(kBarHeight);
  SetAlign(alBottom);
  SetBevelOuter(bvNone);

  auto& top_line = CreateChild<TBevel>(*this, *this);
  top_line.SetShape(bsTopLine);
  top_line.SetHeight(1);
  top_line.SetAlign(alTop);

  inner_panel_ = &CreateChild<TBVCustomPanel>(*this, *this);
  inner_panel_->SetBevelOuter(bvNone);
  inner_panel_->SetAlign(alClient);

  // Must come after the inner panel has been made, since the buttons are put on it.
  SetDialogStyle(dsDialog);
}

const Property* TBVButtonPanel::FindProperty(std::string_view name) const {
  using T = TBVButtonPanel;
  static constexpr Property kPublished[] = {
      Publish<&T::DialogStyle, &T::SetDialogStyle>("DialogStyle"),
      Publish<&T::CustomButtonsLeft, &T::SetCustomButtonsLeft>("CustomButtonsLeft"),
  };
  return LookUpProperty(kPublished, name, TPanel::FindProperty(name));
}

void TBVButtonPanel::SetDialogStyle(TBVDialogStyle style) {
  const auto types = kOrders[CheckIndex(style, std::size(kOrders))];
  dialog_style_ = style;
  style_buttons_ = {};
  // Must be complete before CreateButtons, because AddButton turns away types that are not in the
  // set.
  for (const TBVButtonType type : types) style_buttons_.Set(type);
  CreateButtons();
}

void TBVButtonPanel::SetButtonsVisible(TBVButtonTypes types) {
  if (!AssignIfChanged(buttons_visible_, types)) return;
  // A type missing from the set has its buttons hidden, not freed; they stay in the list and can
  // be shown again.
  for (TBVControlButton* button : buttons_.Items()) button->SetVisible(types.Has(button->ButtonType()));
}

void TBVButtonPanel::SetCustomButtonsLeft(bool left) {
  if (AssignIfChanged(custom_buttons_left_, left)) Resize();
}

void TBVButtonPanel::SetClickEvent(TBVButtonType type, TNotifyEvent event) {
  click_events_[type] = std::move(event);
  // The stored event is used because the argument has been moved from. Without a button the event
  // waits in the array until CreateButton hands it out.
  if (TBVControlButton* button = ButtonOfType(type)) button->OnClick = click_events_[type];
}

TBVControlButton* TBVButtonPanel::ButtonOfType(TBVButtonType type) const {
  const int index = buttons_.IndexOfType(type);
  return index < 0 ? nullptr : buttons_.Items()[index];
}

void TBVButtonPanel::CreateButtons() {
  {
    // Holds ArrangeButtons back while the buttons are made. The block has to end before Resize, or
    // that call would arrange nothing.
    const ScopedValue creating(creating_buttons_, true);
    buttons_.DeleteStyleButtons();
    // All standard types are offered and AddButton picks those of the style: for dsInfo just btOK
    // is made. btCustom lies beyond the range.
    for (int type = btOK; type <= btEnde; ++type) AddButton(static_cast<TBVButtonType>(type));
  }
  Resize();
}

TBVControlButton* TBVButtonPanel::AddButton(TBVButtonType type) {
  // Custom buttons are exempt from the test for an existing one, so there can be several.
  if (!IsStyleButton(type) || (type != btCustom && buttons_.HasType(type))) return ButtonOfType(type);
  TBVControlButton* button = nullptr;
  IgnoreErrors([&] { button = &CreateButton(type); });
  ArrangeButtons();
  return button;
}

TBVControlButton& TBVButtonPanel::CreateButton(TBVButtonType type) {
  const ButtonInfo& info = kButtons[type];
  // Until it is added to the list the button belongs to `owned`, which frees it if a later step
  // throws, such as a name that is already taken.
  auto owned = CreateScoped<TBVControlButton>(this);
  TBVControlButton& button = *owned;
  button.SetButtonType(type);
  button.SetName(info.Name);
  button.SetParent(inner_panel_.Get());
  // The table's widths are for the design resolution: at twice that, 75 becomes 150.
  button.ScaleBy(pixels_per_inch_, kDesignPixelsPerInch);
  button.SetDefault(info.Key == Role::Default);
  button.Cancel = info.Key == Role::Cancel;
  button.OnClick = click_events_[type];
  // A type that had been hidden becomes visible again, with any buttons of it already in the list.
  // The new button is not listed yet and is not touched by this.
  SetButtonsVisible(buttons_visible_ | TBVButtonTypes{type});
  buttons_.Add(std::move(owned));
  return button;
}

void TBVButtonPanel::ScaleBy(int multiplier, int divisor) {
  TPanel::ScaleBy(multiplier, divisor);
  pixels_per_inch_ = MulDiv(pixels_per_inch_, multiplier, divisor);
  // Margins and gaps are fixed pixels and don't scale, so the positions are worked out anew.
  ArrangeButtons();
}

void TBVButtonPanel::Resize() {
  ArrangeButtons();
  TPanel::Resize();
}

void TBVButtonPanel::WindowCreated() {
  TPanel::WindowCreated();
  ArrangeButtons();
}

LRESULT TBVButtonPanel::WndProc(const Message& message) {
  if (message.Id != kArrangeButtonsMessage) return TPanel::WndProc(message);
  ArrangeButtons();
  return 0;
}

void TBVButtonPanel::ArrangeButtons() {
  // Resize can come before the bar has a parent or the inner panel exists; there is nothing to
  // arrange then.
  if (!Parent() || !inner_panel_ || creating_buttons_) return;
  // `x` is where the next button's right edge goes. In dsDialog with a width of 400 it starts at
  // 392: btAbbrechen, 75 wide, gets 317, and btOK, ending at 313, gets 238.
  int x = inner_panel_->Width() - kMargin;
  for (const TBVButtonType type : kOrders[dialog_style_]) {
    if (dialog_style_ == dsCustom && !buttons_visible_.Has(type)) continue;
    x = PlaceButton(type, x, dialog_style_ == dsWizard && type == btWeiter);
  }
}

// Hidden buttons take no room, and a type without a visible button returns `x` as it was. Custom
// buttons on the left count from their own margin and leave `x` alone. The first one added is
// leftmost there, but rightmost when they are placed from the right.
int TBVButtonPanel::PlaceButton(TBVButtonType type, int x, bool compact) {
  const int gap = compact ? kCompactGap : kGap;
  int from_left = kMargin;
  for (TBVControlButton* button : buttons_.Items()) {
    if (button->ButtonType() != type || !button->Visible()) continue;
    if (type == btCustom && custom_buttons_left_) {
      button->SetLeft(from_left);
      from_left = button->Right() + gap;
    } else {
      button->SetLeft(x - button->Width());
      x = button->Left() - gap;
    }
  }
  return x;
}

}  // namespace bv
