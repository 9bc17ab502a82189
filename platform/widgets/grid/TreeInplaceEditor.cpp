#include "platform/widgets/grid/TreeInplaceEditor.h"

#include <algorithm>

#include "platform/widgets/Edit.h"
#include "platform/widgets/grid/TreeGridView.h"

namespace bv {
namespace {

// Posted, because a control must not be hidden in the midst of a change of the focus.
constexpr UINT kFocusLostMessage = WM_APP;

class CellEdit final : public TEdit {
 public:
  CellEdit() {
    UseSystemMenu = true;
    SetTabStop(false);
  }

 private:
  TTreeGridView* View() const { return Visible() ? dynamic_cast<TTreeGridView*>(Parent()) : nullptr; }

  void CreateParams(WindowParams& params) const override {
    TEdit::CreateParams(params);
    params.ExStyle &= ~WS_EX_CLIENTEDGE;
    params.Style |= WS_BORDER;
  }

  LRESULT WndProc(const Message& message) override {
    if (message.Id == WM_KILLFOCUS) PostMessageW(ExistingHandle(), kFocusLostMessage, 0, 0);
    if (message.Id != kFocusLostMessage) return TEdit::WndProc(message);
    if (View() && !Focused()) View()->AcceptEdit();
    return 0;
  }

  bool WantsKey(WORD /*key*/) const override { return true; }

  void KeyDown(WORD& key, TShiftState shift) override {
    if (!IsDialogKey(key) || IsArrowKey(key) || !View()) return TEdit::KeyDown(key, shift);
    if (std::exchange(key, 0) == VK_ESCAPE) {
      View()->CancelEdit();
    } else {
      View()->AcceptEdit();
    }
  }
};

}  // namespace

void TTreeInplaceEditor::Open(TTreeGridView& view, const RECT& cell, std::wstring_view text) {
  // One editor may serve several trees.
  if (auto* other = edit_ && edit_->Visible() ? dynamic_cast<TTreeGridView*>(edit_->Parent()) : nullptr) {
    other->CancelEdit();
  }
  if (!edit_) edit_ = &Create<CellEdit>(*this);
  edit_->Font() = font_;
  Place(cell);
  edit_->SetText(text);
  edit_->SetParent(&view);
  edit_->SetVisible(true);
  if (edit_->CanFocus()) edit_->SetFocus();
  edit_->SelectAll();
}

void TTreeInplaceEditor::Place(const RECT& cell) {
  if (!edit_) return;
  const int needed = MeasuringCanvas(font_).TextExtent(L" ").cy + 2 * GetSystemMetrics(SM_CYEDGE);
  edit_->SetBounds(RectAt(TopLeft(cell), {RectWidth(cell), std::max(needed, RectHeight(cell))}));
}

std::wstring TTreeInplaceEditor::Text() const { return edit_ ? edit_->Text() : std::wstring(); }

void TTreeInplaceEditor::Close() {
  if (edit_) edit_->SetVisible(false);
}

}  // namespace bv
