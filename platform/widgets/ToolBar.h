// A row of tool buttons and other controls. The buttons for which there is no room are reached through a menu.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets/Menu.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ToolButton.h"

namespace bv {

enum TBackgroundType : std::uint8_t { bgtColorFill, bgtVertGradient };

// From top to bottom, in `Steps` bands of one colour each.
struct TGradient {
  TColor StartColor = clBtnHighlight;
  TColor EndColor = clBtnFace;
  int Steps = 16;

  bool operator==(const TGradient&) const = default;
};

// Its children stand in the order in which they came, the buttons all as high as the highest.
class TToolBar : public TPanel {
 public:
  // Appends a button of the tool bar's button class, which it owns, with its glyph layout and visual-style switch.
  TToolButton& AddButton(TToolButtonType type = ebtButton);
  // All children that are tool buttons.
  std::vector<TToolButton*> Buttons() const;
  // Lays the children out again. Changes to the buttons do that by themselves.
  void AlignButtons();

  // It stays its owner's.
  const TImageList* Images() const { return images_.Get(); }
  void SetImages(TImageList* images);
  // These two are handed on to the buttons.
  TButtonLayout GlyphLayout() const { return glyph_layout_; }
  virtual void SetGlyphLayout(TButtonLayout layout);
  // On at first. Windows' visual style then gives the background, unless an applied style draws the buttons.
  bool UseXPThemes() const { return use_themes_; }
  virtual void SetUseXPThemes(bool use);

  // Off at first. On, it is as large as its children need. It keeps an extent that its alignment decides.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  // The room at the ends of the row, and above and below it, in pixels for 96 per inch.
  SIZE ButtonOffset() const { return button_offset_; }
  void SetButtonOffset(SIZE offset);
  TBackgroundType BackgroundType() const { return background_type_; }
  void SetBackgroundType(TBackgroundType type);
  const TGradient& Gradient() const { return gradient_; }
  void SetGradient(const TGradient& gradient);

  // The button at the right end, visible while there is not room for all, and the menu that it fills and opens.
  TToolButton& OverflowButton() const { return *overflow_button_; }
  TPopupMenu& OverflowMenu() const { return *overflow_menu_; }

  void ScaleBy(int multiplier, int divisor) override;

 protected:
  // The button class: a new button that the tool bar owns.
  virtual TToolButton& CreateButton();

  void AfterConstruction() override;
  SIZE FitSize(SIZE size) const override;
  void Resize() override;
  void ChildrenChanged() override;
  void PaintBackground(TCanvas& canvas) override;

 private:
  // The visible children that are not aligned, without the overflow button.
  std::vector<TControl*> Row() const;
  SIZE RowSize() const;
  // Between the row and the edges of the client area.
  SIZE Margins() const;
  void PlaceRow();
  void ShowOverflowMenu();

  Watch<TImageList> images_;
  Watch<TToolButton> overflow_button_;
  Watch<TPopupMenu> overflow_menu_;
  TGradient gradient_;
  SIZE button_offset_{3, 3};
  TBackgroundType background_type_ = bgtColorFill;
  TButtonLayout glyph_layout_ = blGlyphLeft;
  bool use_themes_ = true;
  bool auto_size_ = false;
  bool placing_ = false;
};

}  // namespace bv
