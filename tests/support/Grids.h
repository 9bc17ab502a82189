// A tree string grid on a form, and the means to play its user.
#pragma once

#include <string>

#include "platform/core/Numbers.h"
#include "platform/widgets/grid/TreeGridView.h"
#include "platform/widgets/grid/TreeStringGrid.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv::test {

inline constexpr TShiftState kCtrl{ShiftKey::Ctrl};
inline constexpr TShiftState kShift{ShiftKey::Shift};

// Three columns of 100 pixels and eight rows of 20 below a header of 24, with room for ten. A cell reads "column/row".
template <class GridClass>
struct ShownGrid {
  ShownGrid() {
    Form->SetBounds(100, 100, 600, 400);
    Grid.SetBorderStyle(bsNone);
    Grid.SetBounds(10, 10, 400, 224);
    Grid.SetHeaderHeight(24);
    Grid.SetDefaultRowHeight(20);
    Grid.SetColCount(3);
    Grid.SetRowCount(8);
    for (int column = 0; column < 3; ++column) {
      Grid.Header().Section(column).SetWidth(100);
      for (int row = 0; row < 8; ++row) Grid.SetCell(column, row, IntToStr(column) + L"/" + IntToStr(row));
    }
    ShowAndWait(*Form);
    Grid.SetFocus();
  }

  TTreeItem& Row(int index) { return Grid.Items()[index]; }
  // In the view, while nothing is scrolled.
  static POINT At(int row, int column = 1) { return {column * 100 + 50, row * 20 + 10}; }
  void Click(int row, TShiftState shift = {}) { ClickAt(Grid.View(), At(row), MouseButton::Left, shift); }

  // Half a click: one of the MOUSEEVENTF_ flags at a point of the view.
  void Mouse(DWORD action, POINT at) {
    const POINT target = Grid.View().ClientToScreen(at);
    MoveMouse(Grid.View(), at);
    MouseEventAt(target, action);
    Pump();
  }

  // The indexes of the selected rows, with that of the focused row after a colon: "1 2 3:2".
  std::wstring State() {
    std::wstring state;
    for (const TTreeItem* row = Grid.Items().Find(0); row; row = row->Next()) {
      if (row->Selected()) state += (state.empty() ? L"" : L" ") + IntToStr(row->Index());
    }
    return state + L":" + (Grid.FocusedItem() ? IntToStr(Grid.FocusedItem()->Index()) : L"");
  }

  ScopedComponent<TForm> Form = CreateScoped<TForm>();
  GridClass& Grid = CreateChild<GridClass>(*Form, *Form);
};

// The number of pixels of a colour in a part of a picture.
inline int CountPixels(const TBitmap& picture, const RECT& area, TColor color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += picture.Pixel({x, y}) == RgbColor(ColorToRGB(color));
  }
  return count;
}

// For HTML cells: whatever its name, a picture is a red square of 30 pixels.
inline std::shared_ptr<const TGraphic> RedSquare(std::wstring_view /*name*/) {
  auto square = std::make_shared<TBitmap>(SIZE{30, 30});
  BitmapCanvas(*square).Fill(RectAt({}, square->Size()), clRed);
  return square;
}

}  // namespace bv::test
