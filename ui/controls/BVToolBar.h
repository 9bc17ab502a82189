// The system's tool bar and its buttons.
#pragma once

#include <cstdint>

#include "platform/widgets/ToolBar.h"

namespace bv {

// In tstMarker a button that is down has a coloured bar or band, with a small triangle below it.
enum TBVToolbarStyleType : std::uint8_t { tstWindows, tstMarker, tstSmall };

class TBVToolButton : public TToolButton {
 public:
  // tstWindows at first, whatever the tool bar's style.
  TBVToolbarStyleType ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TBVToolbarStyleType style);

  // With room for the marker.
  SIZE RequestSize() const override;

  // Of the marker, and of the caption on its band.
  TColor ColorHighLight = clHighlight;
  TColor ColorHighLightText = clHighlightText;

 protected:
  void Paint(TCanvas& canvas) override;
  void DrawGlyph(TCanvas& canvas, POINT at) const override;

 private:
  void MarkerPaint(TCanvas& canvas) const;
  void DividerPaint(TCanvas& canvas) const;
  // `face` lies inside the frame; `caption` is the caption's extent.
  void PaintSideBySide(TCanvas& canvas, const RECT& face, SIZE caption) const;
  void PaintStacked(TCanvas& canvas, const RECT& face, SIZE caption) const;
  void DrawMarkerArrow(TCanvas& canvas, const RECT& rect) const;
  TColor MarkerColor() const { return Enabled() ? ColorHighLight : clGrayText; }
  TColor CaptionColor() const { return Enabled() ? Font().Color() : clGrayText; }

  TBVToolbarStyleType button_style_ = tstWindows;
};

class TBVToolBar : public TToolBar {
 public:
  // Aligned to the top, as high as its buttons, with a gradient and without visual styles.
  TBVToolBar();

  // Published; tstMarker at first. The buttons get the style when it is set, so set it after they have been added.
  TBVToolbarStyleType ToolbarStyleType() const { return toolbar_style_type_; }
  void SetToolbarStyleType(TBVToolbarStyleType style);

  // The buttons keep their visual styles either way.
  void SetUseXPThemes(bool use) override;
  // Also turns auto-size on.
  void SetGlyphLayout(TButtonLayout layout) override;

  // Published, and only stored: each button has colours of its own.
  TColor ColorHighLight = clBlack;
  TColor ColorHighLightText = clBlack;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  TToolButton& CreateButton() override;

 private:
  std::vector<TBVToolButton*> OwnKindOfButtons() const;
  void ApplyStyleThemes();
  void FitToButtons();

  TBVToolbarStyleType toolbar_style_type_ = tstMarker;
};

// Each channel is the mean of the two, rounded down.
TColor MixColors(TColor a, TColor b);

}  // namespace bv
