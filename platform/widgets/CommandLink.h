// A wide, flat push button: an arrow, its caption as a title, and a note in smaller type below that. It paints itself,
// since Windows XP has no such button. The texts wrap, and it is as high as they need at its width.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Bitmap.h"
#include "platform/widgets/Button.h"

namespace bv {

class TCommandLink : public TButton {
 public:
  TCommandLink();

  const std::wstring& Note() const { return note_; }
  void SetNote(std::wstring_view note);
  // On at first.
  bool ShowArrow() const { return show_arrow_; }
  void SetShowArrow(bool show);
  // Unless it is empty, as it is at first, it takes the arrow's place: the command needs an administrator's rights.
  const TBitmap& Shield() const { return shield_; }
  void SetShield(TBitmap shield);

 protected:
  SIZE FitSize(SIZE size) const override;
  bool PaintsItself() const override { return true; }
  void PaintBackground(TCanvas& canvas) override;
  void Paint(TCanvas& canvas) override;

 private:
  struct Layout {
    RECT Glyph;
    RECT Title;
    RECT Note;
  };

  Layout LayoutFor(int width) const;
  TFont TitleFont() const;

  std::wstring note_;
  bool show_arrow_ = true;
  TBitmap shield_;
};

}  // namespace bv
