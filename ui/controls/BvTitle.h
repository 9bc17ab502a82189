// The title bar at the top of a dialog: a caption, a smaller sub-caption below it and a picture at the right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/Picture.h"
#include "platform/widgets/CoolBar.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

namespace bv {

enum TTitleStyle : std::uint8_t {
  tsShade,  // a gradient
  tsCool,   // a cool bar, which shows the caption alone
  tsFlat    // the window colour with the picture, and a separator when aligned to the top or the bottom
};

class TBVTitle : public TPanel {
 public:
  // Shaded from clBtnShadow at the left to clBtnFace, with a bold caption at the left.
  TBVTitle();

  const std::wstring& SubCaption() const { return sub_caption_; }
  void SetSubCaption(std::wstring_view sub_caption);
  TTitleStyle TitleStyle() const { return title_style_; }
  void SetTitleStyle(TTitleStyle style);
  // The text leaves room for it in every style.
  const TPicture& Glyph() const { return glyph_; }
  void SetGlyph(const TPicture& glyph);

  TColor FromColor() const { return from_color_; }
  void SetFromColor(TColor color);
  TColor ToColor() const { return to_color_; }
  void SetToColor(TColor color);
  // True: the gradient runs from left to right; false: from top to bottom.
  bool Direction() const { return direction_; }
  void SetDirection(bool left_to_right);
  // The number of the gradient's bands: one on a screen with a palette.
  std::uint16_t ColorSteps() const { return color_steps_; }

  // The screen's bits per pixel.
  static int GetColorDepth();

  const Property* FindProperty(std::string_view name) const override;

 protected:
  void Resize() override;
  void TextChanged() override;
  void Paint(TCanvas& canvas) override;

 private:
  void PlaceCoolLabel();
  void PaintShade(TCanvas& canvas);
  void PaintFlat(TCanvas& canvas) const;
  void PaintCaption(TCanvas& canvas) const;

  TColor from_color_ = clBtnShadow;
  TColor to_color_ = clBtnFace;
  std::uint16_t color_steps_;
  bool direction_ = true;
  TTitleStyle title_style_ = tsShade;
  TPicture glyph_;
  ScopedComponent<TCoolBar> cool_bar_;
  Watch<TLabel> cool_label_;  // the cool bar's
  std::wstring sub_caption_;
};

}  // namespace bv
