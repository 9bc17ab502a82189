#include "plugin/KivFormStyling.h"

#include "foundation/_4System.h"
#include "platform/widgets/FolderNameEdit.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PageControl.h"
#include "ui/controls/BVToolBar.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr int kItemSpaceBeforeXP = 2;

void FixColor(TComponent& component) {
  const auto color = static_cast<TColor>(GetOrdPropByName(&component, "Color"));
  if (IsSystemColor(color)) SetOrdPropByName(&component, "Color", static_cast<int>(ColorToRGB(color)));
}

void RestyleEdit(TCustomEdit& edit) {
  SetBoolPropByName(&edit, "UseSystemMenu", true);
  auto* folder_edit = dynamic_cast<TFolderNameEdit*>(&edit);
  if (folder_edit && folder_edit->Options.Empty()) folder_edit->Options = {BrowseOption::NewDialogStyle};
}

void RestyleMenu(TMenu& menu) {
  menu.SetSystemFont(false);
  GetSystemUIFont(UiFontKind::Menu, menu.Font());
  menu.Font().SetName(GetFormFontName());
  menu.SetDrawStyle(MenuDrawStyle::Office2003);
}

void RestyleMainMenu(TMainMenu& menu) {
  RestyleMenu(menu);
  if (!IsWinXPOrLater()) menu.SetItemSpace(kItemSpaceBeforeXP);
}

}  // namespace

void RestyleComponent(TComponent& component) {
  FixColor(component);
  if (auto* edit = dynamic_cast<TCustomEdit*>(&component)) {
    RestyleEdit(*edit);
  } else if (auto* main_menu = dynamic_cast<TMainMenu*>(&component)) {
    RestyleMainMenu(*main_menu);
  } else if (auto* popup_menu = dynamic_cast<TPopupMenu*>(&component)) {
    RestyleMenu(*popup_menu);
  } else if (auto* tool_bar = dynamic_cast<TBVToolBar*>(&component)) {
    tool_bar->OverflowMenu().SetDrawStyle(MenuDrawStyle::Office2003);
  } else if (auto* pages = dynamic_cast<TPageControl*>(&component)) {
    pages->HotTrackFont().SetColor(clHotLight);
  }
}

}  // namespace bv
