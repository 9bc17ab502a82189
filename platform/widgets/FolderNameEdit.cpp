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

// Windows' control does not reckon with a child.
LRESULT TFolderNameEdit::WndProc(const Message& message) {
  switch (message.Id) {
    case WM_PRINTCLIENT: {
      // A themed button has its parent paint the background, and would be left clipped to the edit's text.
      const SavedDC saved(reinterpret_cast<HDC>(message.WParam));
      return TEdit::WndProc(message);
    }
    case WM_NCPAINT:
      // A themed frame is drawn with its inside, over the button.
      if (button_) button_->Invalidate();
      break;
    default: break;
  }
  return TEdit::WndProc(message);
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
