// Windows' tab control with a sheet behind each tab.
#pragma once

#include <vector>

#include "platform/windowing/Control.h"

namespace bv {

// A page of the page control that is its parent, which also decides when it is visible. Its caption is the tab's.
class TTabSheet : public TControl {
 public:
  TTabSheet();

 protected:
  void TextChanged() override;
};

// Ctrl+Tab, Ctrl+Shift+Tab and the mnemonics of the tabs turn the pages.
class TPageControl : public TControl {
 public:
  // 289 by 193.
  TPageControl();

  const std::vector<TTabSheet*>& Pages() const { return pages_; }
  // Null, and -1, without pages.
  TTabSheet* ActivePage() const { return active_page_; }
  int ActivePageIndex() const;
  // Fires no event. Throws EListError for a page that does not exist.
  void SetActivePageIndex(int index);

  // Published. The font of the tab under the mouse; it follows Font until it is changed.
  TFont& HotTrackFont() { return hot_track_font_; }

  // The user has turned to another page.
  TNotifyEvent OnChange;

  void ScaleBy(int multiplier, int divisor) override;
  const Property* FindProperty(std::string_view name) const override;

 protected:
  void BeforeDestruction() override;
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override { FillTabs(); }
  std::optional<LRESULT> Reflected(const Message& message) override;
  RECT AlignArea() const override;
  void ChildrenChanged() override;
  bool PaintsItself() const override { return hot_tab_ >= 0; }
  void Paint(TCanvas& canvas) override;
  void FontChanged() override;
  void MouseMove(const MouseEvent& event) override;
  void MouseLeave() override { SetHotTab(-1); }
  bool HandleDialogKey(WORD key, TShiftState shift) override;
  bool AcceptsMnemonic(wchar_t letter) const override { return PageOfMnemonic(letter) >= 0; }
  void MnemonicPressed(wchar_t letter) override { TurnTo(PageOfMnemonic(letter)); }

 private:
  friend class TTabSheet;

  void FillTabs();
  void TurnTo(int index);
  void SetHotTab(int index);
  int PageOfMnemonic(wchar_t letter) const;

  std::vector<TTabSheet*> pages_;
  TTabSheet* active_page_ = nullptr;
  TFont hot_track_font_;
  bool has_own_hot_track_font_ = false;
  int hot_tab_ = -1;
};

}  // namespace bv
