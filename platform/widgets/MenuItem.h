// An entry of a menu: a command, a separator, or the head of a submenu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace bv {

class TMenu;

inline constexpr std::wstring_view kSeparatorCaption = L"-";

// As with controls, its parent is where it is shown and its owner frees it.
class TMenuItem : public TComponent {
 public:
  ~TMenuItem() override;

  TMenuItem* Parent() const { return parent_; }
  const std::vector<TMenuItem*>& Items() const { return items_; }
  // Appends a new item of `owner`.
  TMenuItem& Add(TComponent& owner, std::wstring_view caption, TNotifyEvent on_click = {});

  // Published. An "&" marks the mnemonic.
  const std::wstring& Caption() const { return caption_; }
  void SetCaption(std::wstring_view caption);
  bool IsSeparator() const { return caption_ == kSeparatorCaption; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // Fires OnClick, unless the item is disabled.
  void Click();

  // Published. Its long part is the application's hint while the item is selected.
  std::wstring Hint;
  TNotifyEvent OnClick;

  const Property* FindProperty(std::string_view name) const override;

 private:
  friend class TMenu;

  // What screen readers look for behind an entry that Windows does not draw itself: an MSAAMENUINFO.
  struct SpokenText {
    DWORD Signature;
    DWORD Length;
    const wchar_t* Text;
  };

  // The menu of its items, made when it is first needed. Throws EOSError.
  HMENU Handle();
  // Brings that menu up to date; the second form also those below it.
  void Refill();
  void RefillAll();
  void RemoveEntries();
  MENUITEMINFOW Entry();
  void Changed();
  void LeaveMenu();

  TMenu* menu_ = nullptr;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::wstring caption_;
  SpokenText spoken_{};
  UINT command_ = 0;
  bool enabled_ = true;
  bool checked_ = false;
  UniqueMenu handle_;
};

}  // namespace bv
