#include "platform/widgets/FolderNameEdit.h"

#include "platform/core/Property.h"

namespace bv {
namespace {

constexpr int kButtonWidth = 22;

}  // namespace

void TFolderNameEdit::AfterConstruction() {
  TEdit::AfterConstruction();
  button_ = &CreateChild<TButton>(*this, *this);
  button_->SetCaption(L"...");
  button_->SetTabStop(false);
  button_->SetColor(clBtnFace);
  button_->SetAlign(alRight);
  button_->OnClick = [this](TComponent&) {
    if (CanFocus()) SetFocus();
    Browse();
  };
  PlaceButton();
}

void TFolderNameEdit::Browse() {
  if (ReadOnly()) return;
  const Watch<TFolderNameEdit> self(this);
  const auto folder = BrowseForFolder(DialogTitle, Text(), Options);
  if (!folder || !self) return;
  SetText(*folder);
  SelectAll();
}

const Property* TFolderNameEdit::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TFolderNameEdit::ButtonHint, &TFolderNameEdit::SetButtonHint>("ButtonHint"),
      Publish<&TFolderNameEdit::DialogTitle>("DialogTitle"),
  };
  return LookUpProperty(kPublished, name, TEdit::FindProperty(name));
}

void TFolderNameEdit::PlaceButton() {
  if (!button_) return;
  const int width = ScalePixels(kButtonWidth);
  button_->SetWidth(width);
  Send(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width + 1));
}

void TFolderNameEdit::WindowCreated() {
  TEdit::WindowCreated();
  PlaceButton();
}

// Windows' control draws with its parent's clipping, which does not spare the button. It asks for its colours first.
std::optional<LRESULT> TFolderNameEdit::Reflected(const Message& message) {
  if (button_ && (message.Id == WM_CTLCOLOREDIT || message.Id == WM_CTLCOLORSTATIC)) {
    const RECT& button = button_->Bounds();
    ExcludeClipRect(reinterpret_cast<HDC>(message.WParam), button.left, button.top, button.right, button.bottom);
  }
  return TEdit::Reflected(message);
}

void TFolderNameEdit::Resize() {
  PlaceButton();
  TEdit::Resize();
}

// Windows' control takes new margins from a new font.
void TFolderNameEdit::FontChanged() {
  TEdit::FontChanged();
  PlaceButton();
}

void TFolderNameEdit::EnabledChanged() {
  TEdit::EnabledChanged();
  if (button_) button_->SetEnabled(Enabled());
}

void TFolderNameEdit::KeyDown(WORD& key, TShiftState shift) {
  const bool browses = (key == VK_F4 && shift.Empty()) || (key == VK_DOWN && shift == TShiftState{ShiftKey::Alt});
  if (!browses) return TEdit::KeyDown(key, shift);
  key = 0;
  Browse();
}

}  // namespace bv
