// A flat button of a tool bar, or a gap between two. A button is Windows' button control, which gives it its name and
// state for screen readers; it paints itself, and a click leaves the focus where it is.
#pragma once

#include <cstdint>

#include "platform/graphics/ImageList.h"
#include "platform/graphics/PngImage.h"
#include "platform/widgets/ButtonControl.h"

namespace bv {

// A divider is a vertical line, a separator empty room.
enum TToolButtonType : std::uint8_t { ebtButton, ebtSeparator, ebtDivider };
// Where the glyph is, seen from the caption.
enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TToolButton : public TButtonControl {
 public:
  // Transparent, and no tab stop.
  TToolButton();

  TToolButtonType ButtonType() const { return button_type_; }
  void SetButtonType(TToolButtonType type);
  // Whether it stays pressed. A click does not change that.
  bool Down() const { return down_; }
  void SetDown(bool down);
  // The mouse is over it, or the mouse or the space bar holds it.
  bool IsHot() const;
  TButtonLayout GlyphLayout() const { return glyph_layout_; }
  void SetGlyphLayout(TButtonLayout layout);
  // On at first: it is drawn from the applied visual style or else from Windows', where there is one.
  bool UseXPThemes() const { return use_themes_; }
  void SetUseXPThemes(bool use);

  // ---- The glyph is the first of these three that there is.

  // An image of the tool bar's list; -1, as at first, for none.
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index);
  const TImageList* Images() const;
  // Counts while UsePng is on, which it is not at first.
  const TPngImage& PngGlyph() const { return png_glyph_; }
  void SetPngGlyph(TPngImage glyph);
  bool UsePng() const { return use_png_; }
  void SetUsePng(bool use);
  // `frames` pictures side by side, of which the second is for the disabled button.
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(TBitmap glyph, int frames = 1);
  int GlyphFrameWidth() const { return glyph_.Width() / glyph_frames_; }

  // The size that it asks of its tool bar.
  virtual SIZE RequestSize() const;

  // Only of the type ebtButton.
  void Click() override;

 protected:
  enum class GlyphSource : std::uint8_t { None, ImageList, Png, Bitmap };

  GlyphSource Source() const;
  // 0 by 0 without a glyph.
  SIZE GlyphSize() const;
  // In grey, or as its second frame, while the button is disabled.
  virtual void DrawGlyph(TCanvas& canvas, POINT at) const;
  // Has the tool bar lay its buttons out again.
  void ContentChanged();

  StyledLook Look() const override;
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override { Send(BM_SETCHECK, down_); }
  LRESULT WndProc(const Message& message) override;
  bool PaintsItself() const override { return true; }
  void Paint(TCanvas& canvas) override;
  void TextChanged() override { ContentChanged(); }
  void FontChanged() override { ContentChanged(); }

 private:
  // Glyph and caption as one block, whose top left corner is the origin.
  struct Layout {
    RECT Glyph;
    RECT Caption;
    SIZE Size;
  };

  Layout ContentLayout() const;
  void DrawFace(TCanvas& canvas) const;
  void DrawDivider(TCanvas& canvas) const;
  void Hold(const Message& press);
  void LetGo(const Message& release);

  TPngImage png_glyph_;
  TBitmap glyph_;
  int glyph_frames_ = 1;
  int image_index_ = -1;
  TToolButtonType button_type_ = ebtButton;
  TButtonLayout glyph_layout_ = blGlyphLeft;
  bool down_ = false;
  bool use_png_ = false;
  bool use_themes_ = true;
  bool held_ = false;
};

}  // namespace bv
