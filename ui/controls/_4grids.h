// Row heights that go with a font.
#pragma once

namespace bv {

class TFont;
class TTreeStringGrid;

// Makes the rows two pixels higher than a line of the grid's font, and the header too if it has any height.
void AdjustGridRowHeight(TTreeStringGrid& grid);

// One and a half lines.
int RowHeightForFont(const TFont& font);

}  // namespace bv
