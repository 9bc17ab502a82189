#include "platform/widgets/Edit.h"

#include "platform/core/Property.h"

namespace bv {
namespace {

constexpr SIZE kEditSize{121, 21};

}  // namespace

TEdit::TEdit() : TCustomEdit(kEditSize) {}

const Property* TEdit::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {Publish<&TEdit::UseSystemMenu>("UseSystemMenu")};
  return LookUpProperty(kPublished, name, TCustomEdit::FindProperty(name));
}

void TEdit::CreateParams(WindowParams& params) const {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_AUTOHSCROLL;
}

LRESULT TEdit::WndProc(const Message& message) {
  if (message.Id == WM_CONTEXTMENU && !UseSystemMenu && !OnContextMenu) {
    // Past Windows' control, to the parent.
    return DefWindowProcW(ExistingHandle(), message.Id, message.WParam, message.LParam);
  }
  return TCustomEdit::WndProc(message);
}

}  // namespace bv
