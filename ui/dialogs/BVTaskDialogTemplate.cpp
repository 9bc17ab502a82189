// The task dialog form's controls, and how a page of them is built from the record.
#include "ui/dialogs/BVTaskDialogTemplate.h"

#include <algorithm>

#include "foundation/_4string.h"
#include "platform/widgets/FittingButton.h"
#include "ui/forms/_4forms.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr SIZE kDesignedClientSize{444, 293};
constexpr int kFontHeight = -11;
constexpr int kMainInstructionPoints = 11;
constexpr TColor kBarColor = RgbColor(240, 240, 240);
constexpr int kMainIconSize = 32;
constexpr int kFooterIconSize = 16;
constexpr int kCheckBoxIndent = 2;
constexpr int kCheckBoxExtraWidth = 100;
// Scaled.
constexpr SIZE kButtonSize{75, 25};
constexpr int kButtonGap = 5;

TBitmap LoadShield(const wchar_t* name) {
  TBitmap shield = TBitmap::FromResource(ThisModule(), name);
  shield.Transparent = true;
  return shield;
}

// A lone LF is left as it is.
std::wstring WithBreakTags(const wchar_t* text) {
  // The whole line break is replaced before the single CR; in the other order, a break that
  // contains a CR would no longer be found whole.
  return WideReplaceAll(WideReplaceAll(TextAt(text), kLineBreak, L"<br>"), L"\r", L"<br>");
}

// Older systems have no larger icons to offer.
int IconSize(int designed_size) {
  constexpr int kMostUnscaledPixelsPerInch = 120;
  // 120 itself still counts as unscaled. Version 6.1 is Windows 7.
  const bool scaled = IsWindowsAtLeast(6, 1) && ScreenPixelsPerInch() > kMostUnscaledPixelsPerInch;
  return scaled ? ScalePixels(designed_size) : designed_size;
}

const wchar_t* SystemIconName(LONG_PTR number) {
  switch (number) {
    case IconNumber(tdiWarning): return IDI_WARNING;
    case IconNumber(tdiQuestion): return IDI_QUESTION;
    case IconNumber(tdiError): return IDI_ERROR;
    case IconNumber(tdiInformation): return IDI_INFORMATION;
    default: return nullptr;
  }
}

// `icon` is a handle or an icon number. An unknown number leaves the box visible and empty.
void ShowIcon(TImage& box, LONG_PTR icon, bool is_handle, int size, const TBitmap& shield) {
  // The box is emptied first, since an icon number without a picture assigns none. The handle is
  // tested before the numbers because the same value could stand for either. Hiding the box
  // matters to the layout: ArrangeHorizontally reserves no room for a hidden one.
  box.Picture().Clear();
  box.SetClientSize({size, size});
  if (is_handle) {
    box.Picture().Assign(TIcon::CopyOf(reinterpret_cast<HICON>(icon), size));
  } else if (const wchar_t* name = SystemIconName(icon)) {
    box.Picture().Assign(TIcon::FromResource(nullptr, name, size));
  } else if (icon == IconNumber(tdiShield)) {
    box.Picture().Assign(shield);
  }
  box.SetVisible(icon != 0 && (is_handle || (icon != IconNumber(tdiBlank) && icon != IconNumber(tdiBlankAgain))));
}

TImage& CreateIconBox(TComponent& owner, TControl& parent) {
  auto& box = CreateChild<TImage>(owner, parent);
  box.SetVisible(false);
  box.SetAutoSize(true);
  return box;
}

}  // namespace

TBVCommandLinkButton::TBVCommandLinkButton() { Font().SetName(GetUIFontName()); }

// Creates the controls that pages share; BuildDialog then fills them and makes the buttons anew
// for each page.
bool TBVCustomTaskDialog::BuildLayout() {
  TBVForm::BuildLayout();
  SetBorderStyle(bsSingle);
  SetBorderIcons({});
  SetClientSize(kDesignedClientSize);
  SetColor(clWindow);
  Font().SetName(L"Tahoma");
  Font().SetHeight(kFontHeight);
  // Lets the form see Ctrl+C and Esc before the focused control does.
  KeyPreview = true;
  OnKeyDown = std::bind_front(&TBVCustomTaskDialog::LMDWideFormKeyDown, this);

  big_shield_ = LoadShield(L"LMDBMPSHIELD_BIG");
  small_shield_ = LoadShield(L"LMDBMPSHIELD_SMALL");
  main_icon_ = &CreateIconBox(*this, *this);
  progress_bar_ = &CreateChild<TProgressBar>(*this, *this);
  progress_bar_->SetVisible(false);
  main_instruction_ = &CreateLabel(*this);
  main_instruction_->Font().SetSize(kMainInstructionPoints);
  main_instruction_->Font().SetColor(clHotLight);
  main_instruction_->Font().SetName(GetUIFontName());
  content_ = &CreateLabel(*this);

  ButtonBar = &CreateBar();
  ButtonBar->SetBumpLine(true);
  verification_ = &CreateChild<TCheckBox>(*this, *ButtonBar);
  verification_->OnClick = [this](TComponent&) { Notify(TDN_VERIFICATION_CLICKED, verification_->Checked()); };
  expando_ = &CreateChild<TExpandButton>(*this, *ButtonBar);
  expando_->OnClick = std::bind_front(&TBVCustomTaskDialog::ExpandoClick, this);

  FooterBar = &CreateBar();
  footer_ = &CreateLabel(*FooterBar);
  footer_icon_ = &CreateIconBox(*this, *FooterBar);
  ExpandedFooterBar = &CreateBar();
  ExpandedFooterBar->SetVisible(false);
  expanded_information_ = &CreateLabel(*this);

  timer_ = &Create<TTimer>(*this);
  // DoTimer reads the elapsed time from the clock, so late or lost ticks do not distort it.
  // BuildDialog switches the timer on only with TDF_CALLBACK_TIMER.
  timer_->SetInterval(1);
  timer_->OnTimer = [this](TComponent& sender) {
    // A timer is no control, so its exceptions would not come to HandleException.
    const Watch<TBVCustomTaskDialog> self = this;
    if (!IgnoreErrors([&] { DoTimer(sender); }) && self) End(Outcome::Failed);
  };
  return true;
}

THtmlLabel& TBVCustomTaskDialog::CreateLabel(TControl& parent) {
  auto& label = CreateChild<THtmlLabel>(*this, parent);
  label.SetIsHtml(true);
  label.SetWordWrap(true);
  label.OnLinkClick = std::bind_front(&TBVCustomTaskDialog::DoHyperlinkClick, this);
  return label;
}

TPanel& TBVCustomTaskDialog::CreateBar() {
  auto& bar = CreateChild<TPanel>(*this, *this);
  bar.SetBevelOuter(bvNone);
  bar.SetColor(kBarColor);
  return bar;
}

void TBVCustomTaskDialog::Paint(TCanvas& canvas) {
  TBVForm::Paint(canvas);
  canvas.Frame(ClientRect(), clWindow);
}

// Builds a page from DialogConfig, for Run and again for Navigate. The order matters: push buttons
// are placed first and may widen the form, then captions, radio buttons and the main instruction
// may widen it further, and only then does ArrangeVertically take the heights, since texts wrap by
// width. Near the end the push buttons move to the final right edge. Callbacks at both ends may
// free the form.
void TBVCustomTaskDialog::BuildDialog() {
  const Watch<TBVCustomTaskDialog> self = this;
  // While this is false SetElementText also writes to the record, so a text set during
  // DoDialogConstructed survives the build.
  page_built_ = false;
  DoDialogConstructed();
  if (!self) return;
  ApplyWindowSettings();

  const bool command_links = DialogConfig.HasFlag(kCommandLinkFlags);
  const int first_width = ClientWidth();
  int x = first_width;
  CreateCommonButtons(x);
  if (!command_links) CreateCustomButtons(x);
  // x is the left edge of the leftmost button. With buttons 75 wide and gaps of 5, six in a client
  // width of 444 bring it to -36; the form becomes 444 + 36 + Margin wide, and ShiftButtons moves
  // the leftmost button to Margin.
  if (x < 0) SetClientWidth(first_width - x + Margin);
  ShiftButtons(first_width);

  // The push buttons now stand right for this width and stay put until the second ShiftButtons, so
  // the widening in between is measured from it.
  const int second_width = ClientWidth();
  UpdateMainIcon();
  if (command_links) CreateCommandLinks();
  SetupExpandoButton();
  SetupVerificationCheckBox();
  CreateRadioButtons();
  UpdateFooterIcon();
  ArrangeHorizontally();
  // Captions that cannot wrap get their room.
  for (const TControl* control : std::initializer_list<TControl*>{expando_, verification_}) {
    // The width at which the caption ends Margin before the leftmost button, once that has moved.
    // With second_width 444, that button at 284 and a right edge of 320, it is 480 + Margin, and
    // the button ends up at 320 + Margin.
    if (control->Visible()) WidenTo(second_width + control->Right() + Margin - PushButtonsLeft(second_width));
  }
  for (const TRadioButton* radio : RadioButtonList) WidenTo(radio->Right() + Margin);

  UpdateMainInstruction();
  UpdateContentText();
  SetupProgressBar();
  FooterBar->SetVisible(DialogConfig.pszFooter != nullptr);
  UpdateFooterText();
  SetupExpandedInformation();
  timer_->SetEnabled(DialogConfig.HasFlag(TDF_CALLBACK_TIMER));
  ArrangeVertically();
  ShiftButtons(second_width);
  // Up to 100 pixels are added, but the box stops Margin short of the buttons, which must have
  // moved already.
  verification_->SetWidth(std::min(verification_->Width() + kCheckBoxExtraWidth,
                                   PushButtonsLeft(ClientWidth()) - Margin - verification_->Left()));
  // Push buttons were created from right to left, so the order of creation would not do for the
  // Tab key.
  SortTabOrderByPosition(*this);

  page_built_ = true;
  DoCreated();
  if (self) SetActiveControl(FirstActiveButton());
}

void TBVCustomTaskDialog::ApplyWindowSettings() {
  TBorderIcons icons = BorderIcons();
  if (DialogConfig.HasFlag(TDF_ALLOW_DIALOG_CANCELLATION)) icons.Set(biSystemMenu);
  if (DialogConfig.HasFlag(TDF_CAN_BE_MINIMIZED)) icons.Set(biMinimize);
  SetBorderIcons(icons);
  const bool over_owner = DialogConfig.HasFlag(TDF_POSITION_RELATIVE_TO_WINDOW) && DialogConfig.hwndParent;
  Position = over_owner ? poOwnerFormCenter : poScreenCenter;
  SetCaption(TextAt(DialogConfig.pszWindowTitle));
  if (DialogConfig.cxWidth != 0) SetWidth(static_cast<int>(DialogConfig.cxWidth));
}

// ---- Buttons

TButton& TBVCustomTaskDialog::CreatePushButton(int id, std::wstring_view caption, int& x) {
  auto& button = CreateChild<TFittingButton>(*this, *ButtonBar);
  button.SetClientSize({ScaleToScreen(kButtonSize.cx), ScaleToScreen(kButtonSize.cy)});
  button.SetCaption(caption);
  button.Tag = id;
  button.OnClick = std::bind_front(&TBVCustomTaskDialog::ButtonClick, this);
  // `x` comes in as the left edge of the button to the right and goes out as this one's, so calls
  // fill the bar from right to left.
  x -= ScaleToScreen(kButtonGap) + button.Width();
  button.SetLeft(x);
  return button;
}

void TBVCustomTaskDialog::CreateCommonButtons(int& x) {
  FreeControls(CommonButtonList);
  // Backwards, because the first button made stands at the far right. Common buttons are made
  // before custom ones and so end up to the right of them.
  for (auto common = std::rbegin(kCommonButtons); common != std::rend(kCommonButtons); ++common) {
    if (!TLMDTaskDialogCommonButtons::FromBits(DialogConfig.dwCommonButtons).Has(common->Kind)) continue;
    TButton& button = CreatePushButton(common->Id, TranslateText(common->Caption), x);
    button.Cancel = common->Kind == tdcbCancel;
    CommonButtonList.push_back(&button);
  }
}

void TBVCustomTaskDialog::CreateCustomButtons(int& x) {
  FreeControls(CustomButtonList);
  const auto entries = DialogConfig.Buttons();
  // Backwards too, so the record's entries read from left to right: with A and B and no common
  // button, B is placed first at 364 and A at 284 (client width 444, buttons 75, gap 5).
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    TButton& button = CreatePushButton(entry->nButtonID, TextAt(entry->pszButtonText), x);
    button.SetDefault(entry->nButtonID == DialogConfig.nDefaultButton);
    CustomButtonList.push_back(&button);
  }
}

void TBVCustomTaskDialog::CreateCommandLinks() {
  FreeControls(CustomButtonList);
  for (const TaskDialogButton& entry : DialogConfig.Buttons()) {
    const std::wstring_view text = TextAt(entry.pszButtonText);
    // The first line feed parts the caption from the note: Save, CR, LF, Keep a copy gives the
    // caption Save and the note Keep a copy. Later line feeds stay in the note, and without any
    // the whole text is the caption.
    const std::size_t line_feed = text.find(L'\n');
    auto& link = CreateChild<TBVCommandLinkButton>(*this, *this);
    link.Tag = entry.nButtonID;
    // A CR before the line feed would add an empty line.
    link.SetCaption(TrimRight(text.substr(0, line_feed)));
    if (line_feed != text.npos) link.SetNote(text.substr(line_feed + 1));
    link.SetShowArrow(!DialogConfig.HasFlag(TDF_USE_COMMAND_LINKS_NO_ICON));
    link.SetDefault(entry.nButtonID == DialogConfig.nDefaultButton);
    link.OnClick = std::bind_front(&TBVCustomTaskDialog::ButtonClick, this);
    CustomButtonList.push_back(&link);
  }
}

void TBVCustomTaskDialog::CreateRadioButtons() {
  FreeControls(RadioButtonList);
  for (const TaskDialogButton& entry : DialogConfig.RadioButtons()) {
    auto& radio = CreateChild<TRadioButton>(*this, *this);
    radio.SetAutoSize(true);
    radio.SetCaption(TextAt(entry.pszButtonText));
    radio.Tag = entry.nButtonID;
    radio.OnClick = std::bind_front(&TBVCustomTaskDialog::RadioButtonClick, this);
    // The first stays checked unless the default comes later.
    const bool is_default = RadioButtonList.empty() || entry.nButtonID == DialogConfig.nDefaultRadioButton;
    // With the flag none is checked and GetSelectedRadioButton gives 0. Otherwise a default that
    // comes later takes the check from the first, as radio buttons of one parent exclude each
    // other.
    radio.SetChecked(is_default && !DialogConfig.HasFlag(TDF_NO_DEFAULT_RADIO_BUTTON));
    RadioButtonList.push_back(&radio);
  }
}

// The default button, else a lone button, else OK when there are no custom buttons. Null, also for
// a button that cannot take the focus, leaves no control active.
TButton* TBVCustomTaskDialog::FirstActiveButton() const {
  TButton* button = FindButton(DialogConfig.nDefaultButton);
  if (!button && CustomButtonList.size() + CommonButtonList.size() == 1) {
    button = (CustomButtonList.empty() ? CommonButtonList : CustomButtonList).front();
  }
  if (!button && CustomButtonList.empty()) button = FindButton(mrOk);
  return button && button->CanFocus() ? button : nullptr;
}

// ---- The other elements

void TBVCustomTaskDialog::UpdateMainIcon() {
  ShowIcon(*main_icon_, DialogConfig.pszMainIcon, DialogConfig.HasFlag(TDF_USE_HICON_MAIN), IconSize(kMainIconSize),
           big_shield_);
}

void TBVCustomTaskDialog::UpdateFooterIcon() {
  ShowIcon(*footer_icon_, DialogConfig.pszFooterIcon, DialogConfig.HasFlag(TDF_USE_HICON_FOOTER),
           IconSize(kFooterIconSize), small_shield_);
}

void TBVCustomTaskDialog::SetupExpandoButton() {
  expando_->SetVisible(DialogConfig.pszExpandedInformation != nullptr);
  expando_->SetCaptions(TextAt(DialogConfig.pszCollapsedControlText), TextAt(DialogConfig.pszExpandedControlText));
  expando_->SetExpanded(DialogConfig.HasFlag(TDF_EXPANDED_BY_DEFAULT));
  expando_->SetLeft(Margin);
}

void TBVCustomTaskDialog::SetupVerificationCheckBox() {
  verification_->SetVisible(DialogConfig.pszVerificationText != nullptr);
  verification_->SetChecked(DialogConfig.HasFlag(TDF_VERIFICATION_FLAG_CHECKED));
  verification_->SetCaption(TextAt(DialogConfig.pszVerificationText));
  // Measured after the caption is set. The top is provisional; ArrangeButtonBar sets it.
  verification_->SetBounds(RectAt({Margin + kCheckBoxIndent, 0}, verification_->PreferredSize()));
}

void TBVCustomTaskDialog::UpdateMainInstruction() {
  main_instruction_->SetCaption(WithBreakTags(DialogConfig.pszMainInstruction));
  WidenForMainInstruction();
}

void TBVCustomTaskDialog::UpdateContentText() { content_->SetCaption(WithBreakTags(DialogConfig.pszContent)); }

void TBVCustomTaskDialog::SetupProgressBar() {
  progress_bar_->SetVisible(DialogConfig.HasFlag(kProgressBarFlags));
  progress_bar_->SetMarquee(DialogConfig.HasFlag(TDF_SHOW_MARQUEE_PROGRESS_BAR));
  marquee_started_ = false;
}

void TBVCustomTaskDialog::UpdateFooterText() { footer_->SetCaption(WithBreakTags(DialogConfig.pszFooter)); }

void TBVCustomTaskDialog::SetupExpandedInformation() {
  expanded_information_->SetCaption(TextAt(DialogConfig.pszExpandedInformation));
  // Positions are relative to the parent, so the columns are laid out again after the change.
  expanded_information_->SetParent(DialogConfig.HasFlag(TDF_EXPAND_FOOTER_AREA) ? ExpandedFooterBar
                                                                                : static_cast<TControl*>(this));
  ArrangeHorizontally();
}

}  // namespace bv
