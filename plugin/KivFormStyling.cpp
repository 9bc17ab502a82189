/*
 * Restyles one component at a time in place and keeps no state of its own. RestyleComponent first
 * resolves the colour, which works by property name and so for any kind of component, and then a
 * chain of dynamic casts picks at most one helper for the component's kind. The helpers for grids
 * and trees share the scroll bar step, those for menus the font and drawing style.
 */
#include "plugin/KivFormStyling.h"

#include <algorithm>

#include "foundation/_4System.h"
#include "platform/widgets/FolderNameEdit.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/grid/TreeInplaceEditor.h"
#include "platform/widgets/grid/TreeStringGrid.h"
#include "ui/controls/BVToolBar.h"
#include "ui/controls/_4grids.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr int kMinThumbSize = 8;
// Rows and headers up to this height are no lines of text.
constexpr int kMaxKeptRowHeight = 10;
constexpr int kItemSpaceBeforeXP = 2;

void FixColor(TComponent& component) {
  const auto color = static_cast<TColor>(GetOrdPropByName(&component, "Color"));
  // The resolved value is a plain colour, so a later change of the Windows colours no longer
  // reaches the component. A colour that is plain already is not written again.
  if (IsSystemColor(color)) SetOrdPropByName(&component, "Color", static_cast<int>(ColorToRGB(color)));
}

void RestyleEdit(TCustomEdit& edit) {
  SetBoolPropByName(&edit, "UseSystemMenu", true);
  auto* folder_edit = dynamic_cast<TFolderNameEdit*>(&edit);
  // Only an empty set is filled, so options chosen in the form's layout win.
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

// The scaling starts from the font's present size, so this may run only once for an editor.
void RestyleInplaceEditor(TTreeInplaceEditor& editor) {
  // It is no control, so the form's own scaling has passed it over.
  editor.Font().ScaleBy(ScreenPixelsPerInch(), kDesignPixelsPerInch);
  editor.Font().SetName(GetFormFontName());
}

void RestyleScrollBars(const TTree& tree) {
  for (TScrollBar* bar : {&tree.VertScrollBar(), &tree.HorzScrollBar()}) {
    // Only ever raises the minimum: a bar with 5 gets 8, one with 12 keeps 12.
    bar->SetMinThumbSize(std::max(bar->MinThumbSize(), kMinThumbSize));
  }
}

void RestyleTree(TTree& tree) {
  // Taken from the font as it is now. Code that changes the font colour later has to set this one
  // as well.
  tree.ChangeLooks().TrackColor = tree.Font().Color();
  RestyleScrollBars(tree);
}

void RestyleTreeStringGrid(TTreeStringGrid& grid) {
  RestyleScrollBars(grid);
  const int height = RowHeightForFont(grid.Font());
  // A header of height 0 stays hidden and a row of 10 keeps its height, while anything from 11 up
  // gets the height that fits the font.
  if (grid.DefaultRowHeight() > kMaxKeptRowHeight) grid.SetDefaultRowHeight(height);
  if (grid.HeaderHeight() > kMaxKeptRowHeight) grid.SetHeaderHeight(height);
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
    // Only the drawing style is set here; the overflow menu does not get the font that RestyleMenu
    // gives to other menus.
    tool_bar->OverflowMenu().SetDrawStyle(MenuDrawStyle::Office2003);
  } else if (auto* editor = dynamic_cast<TTreeInplaceEditor*>(&component)) {
    RestyleInplaceEditor(*editor);
  } else if (auto* grid = dynamic_cast<TTreeStringGrid*>(&component)) {  // which is a tree too
    RestyleTreeStringGrid(*grid);
  } else if (auto* tree = dynamic_cast<TTree*>(&component)) {
    RestyleTree(*tree);
  } else if (auto* pages = dynamic_cast<TPageControl*>(&component)) {
    pages->HotTrackFont().SetColor(clHotLight);
  }
}

}  // namespace bv
