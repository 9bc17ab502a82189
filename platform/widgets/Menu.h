// A form's menu bar, and pop-up menus. Both are Windows' own menus; they draw their entries themselves when they have
// a font, a style or a spacing that Windows cannot show.
#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/MenuItem.h"
#include "platform/widgets/MenuPainter.h"
#include "platform/windowing/Form.h"

namespace bv {

class TMenu : public TComponent {
 public:
  // The item that holds the top-level ones. It is not shown.
  TMenuItem& Items() { return root_; }
  // Throws EOSError.
  HMENU Handle() { return root_.Handle(); }

  // On at first: Windows' menu font is used in place of Font.
  bool SystemFont() const { return system_font_; }
  void SetSystemFont(bool system_font);
  TFont& Font() { return font_; }
  MenuDrawStyle DrawStyle() const { return draw_style_; }
  void SetDrawStyle(MenuDrawStyle style);

 protected:
  TMenu();

  // Answers what Windows sends to the window of a menu about this one's entries.
  std::optional<LRESULT> HandleMessage(const Message& message);
  // Null when the command is none of this menu's.
  TMenuItem* ItemOfCommand(UINT command);
  void LooksChanged() { root_.RefillAll(); }

  virtual bool IsBar() const { return false; }
  // In pixels, added to the width of each entry of a bar.
  virtual int BarItemSpace() const { return 0; }
  virtual void TopItemsChanged() {}
  bool DrawsItself() const;

 private:
  friend class TMenuItem;

  static TMenuItem* FindBelow(TMenuItem& item, const std::function<bool(const TMenuItem&)>& matches);
  TMenuItem* ItemOfHandle(HMENU handle);
  TMenuItem* ItemOfData(ULONG_PTR data);
  UINT UnusedCommand();
  MenuPainter PainterFor(const TMenuItem& item) const;
  std::optional<LRESULT> ChooseByMnemonic(const Message& message);
  void ShowHintOfSelection(const Message& message);

  TFont font_;
  MenuDrawStyle draw_style_ = MenuDrawStyle::Normal;
  bool system_font_ = true;
  UINT last_command_ = 0;
  TMenuItem root_;
};

// The menu bar of the form that owns it, unless that has one already.
class TMainMenu : public TMenu {
 public:
  // The extra room between the entries of the bar, in pixels for 96 per inch. 0 at first.
  int ItemSpace() const { return item_space_; }
  void SetItemSpace(int space);

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  bool IsBar() const override { return true; }
  int BarItemSpace() const override { return ScalePixels(item_space_); }
  void TopItemsChanged() override;

 private:
  std::optional<LRESULT> HandleFormMessage(const Message& message);

  Watch<TForm> form_;
  int item_space_ = 0;
  UniqueGdi<HBRUSH> background_;
};

class TPopupMenu : public TMenu {
 public:
  // Makes it the context menu of `control`, and of those of its children that have none.
  void AttachTo(TControl& control);
  // Shows the menu at a point of the screen until the user has chosen, and then clicks the item.
  void Popup(POINT at);
};

}  // namespace bv
