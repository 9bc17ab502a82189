// Measures and draws one entry of a menu in place of Windows.
#pragma once

#include <cstdint>

#include "platform/graphics/Canvas.h"

namespace bv {

class TMenuItem;

// Office2003 has a shaded strip for the check marks, and a pale, framed selection.
enum class MenuDrawStyle : std::uint8_t { Normal, Office2003 };

struct MenuPainter {
  // Of the bar behind its entries.
  static TColor BarColor();

  SIZE Measure() const;
  // `state` holds Windows' ODS_ flags.
  void Draw(TCanvas& canvas, const RECT& rect, UINT state) const;

  const TMenuItem& Item;
  TFont Font;
  MenuDrawStyle Style;
  bool OnBar;
};

}  // namespace bv
