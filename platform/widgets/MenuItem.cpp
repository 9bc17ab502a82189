#include "platform/widgets/MenuItem.h"

#include "platform/core/Exception.h"
#include "platform/core/Property.h"
#include "platform/widgets/Menu.h"

namespace bv {
namespace {

constexpr DWORD kSpokenTextSignature = 0xAA0DF00D;

}  // namespace

TMenuItem::~TMenuItem() {
  // Windows would destroy the submenus too, which are their items'.
  RemoveEntries();
  for (TMenuItem* item : items_) {
    item->parent_ = nullptr;
    item->LeaveMenu();
  }
  if (!parent_) return;
  std::erase(parent_->items_, this);
  IgnoreErrors([this] {
    parent_->Refill();
    if (parent_->items_.empty()) parent_->Changed();
  });
}

void TMenuItem::LeaveMenu() {
  menu_ = nullptr;
  for (TMenuItem* item : items_) item->LeaveMenu();
}

TMenuItem& TMenuItem::Add(TComponent& owner, std::wstring_view caption, TNotifyEvent on_click) {
  TMenuItem& item = Create<TMenuItem>(owner);
  item.caption_ = caption;
  item.OnClick = std::move(on_click);
  item.menu_ = menu_;
  item.command_ = menu_ ? menu_->UnusedCommand() : 0;
  items_.push_back(&item);
  item.parent_ = this;
  Refill();
  if (items_.size() == 1) Changed();
  return item;
}

void TMenuItem::SetCaption(std::wstring_view caption) {
  if (AssignIfChanged(caption_, caption)) Changed();
}

void TMenuItem::SetEnabled(bool enabled) {
  if (AssignIfChanged(enabled_, enabled)) Changed();
}

void TMenuItem::SetChecked(bool checked) {
  if (AssignIfChanged(checked_, checked)) Changed();
}

void TMenuItem::Click() {
  if (enabled_) Fire(OnClick, *this);
}

const Property* TMenuItem::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TMenuItem::Caption, &TMenuItem::SetCaption>("Caption"),
      Publish<&TMenuItem::Hint>("Hint"),
  };
  return LookUpProperty(kPublished, name, TComponent::FindProperty(name));
}

void TMenuItem::Changed() {
  if (parent_) parent_->Refill();
}

HMENU TMenuItem::Handle() {
  if (!handle_) {
    handle_.Reset(!parent_ && menu_->IsBar() ? CreateMenu() : CreatePopupMenu());
    if (!handle_) RaiseLastOSError();
    Refill();
  }
  return handle_.Get();
}

void TMenuItem::RemoveEntries() {
  if (!handle_) return;
  for (int count = GetMenuItemCount(handle_.Get()); count > 0; --count) RemoveMenu(handle_.Get(), 0, MF_BYPOSITION);
}

void TMenuItem::Refill() {
  RemoveEntries();
  if (!handle_ || !menu_ || menu_->Destroying()) return;
  UINT position = 0;
  for (TMenuItem* item : items_) {
    const MENUITEMINFOW entry = item->Entry();
    InsertMenuItemW(handle_.Get(), position++, TRUE, &entry);
  }
  if (!parent_) menu_->TopItemsChanged();
}

void TMenuItem::RefillAll() {
  for (TMenuItem* item : items_) item->RefillAll();
  Refill();
}

MENUITEMINFOW TMenuItem::Entry() {
  spoken_ = {kSpokenTextSignature, static_cast<DWORD>(caption_.size()), caption_.c_str()};
  MENUITEMINFOW entry{.cbSize = sizeof entry,
                      .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA,
                      .wID = command_,
                      .hSubMenu = items_.empty() ? nullptr : Handle(),
                      .dwItemData = reinterpret_cast<ULONG_PTR>(&spoken_),
                      .dwTypeData = caption_.data()};
  if (IsSeparator()) {
    entry.fType |= MFT_SEPARATOR;
  } else {
    entry.fMask |= MIIM_STRING;
  }
  if (menu_->DrawsItself()) entry.fType |= MFT_OWNERDRAW;
  if (!enabled_) entry.fState |= MFS_DISABLED;
  if (checked_) entry.fState |= MFS_CHECKED;
  return entry;
}

}  // namespace bv
