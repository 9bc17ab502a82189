/*
 * Puts the named pictures of the image module on three contact sheets, sorted by size. The scene
 * goes through the module's components, looks up the picture for each name and files the name
 * under the first group with room for it. Sheet then looks the pictures up again by name, so
 * nothing of the module is needed by that time.
 */
#include <algorithm>

#include "tests/gallery/Gallery.h"
#include "ui/theming/BImageModule.h"
#include "ui/theming/NamedPictureList.h"

namespace bv::gallery {
namespace {

// Each picture with its name to its right, in columns.
TBitmap Sheet(const std::vector<std::string>& names, SIZE room, int columns) {
  const int gap = ScalePixels(4);
  // A cell is at least as tall as a line of text, even where the pictures are smaller.
  const SIZE cell{room.cx + ScalePixels(190), std::max<int>(room.cy, ScalePixels(16)) + gap};
  // Rounds up: 11 names in 5 columns need 3 rows. Without names there are no rows, and the loop
  // that divides by `rows` does not run.
  const int rows = (std::ssize(names) + columns - 1) / columns;
  TBitmap sheet({cell.cx * columns + gap, cell.cy * rows + gap});
  BitmapCanvas canvas(sheet);
  canvas.Fill(RectAt({}, sheet.Size()), clBtnFace);
  canvas.SetFont(TFont());
  for (int i = 0; i < std::ssize(names); ++i) {
    // Fills column by column: with 3 rows, name 4 goes to column 1, row 1.
    RECT rect = RectAt({gap + i / rows * cell.cx, gap + i % rows * cell.cy}, {room.cx, cell.cy - gap});
    TPicture picture;
    GetNamedPicture(names[i], picture);
    picture.Graphic()->Draw(canvas, TopLeft(Centered(picture.Size(), rect)));
    // The rest of the cell, up to where the next column begins, is for the name.
    rect = {rect.right + gap, rect.top, rect.left + cell.cx, rect.bottom};
    canvas.DrawString(AnsiToWide(names[i]), rect, DT_SINGLELINE | DT_VCENTER);
  }
  return sheet;
}

TEST_CASE("pictures") {
  struct Group {
    std::wstring_view Name;
    SIZE Room;
    int Columns;
    std::vector<std::string> Pictures;
  } groups[] = {
      {L"pictures-small", {20, 18}, 5},
      {L"pictures-medium", {34, 45}, 4},
      {L"pictures-large", {178, 96}, 3},
  };
  CreateScoped<TfrmImageModule>()->ForEachOwned([&](const TComponent& component) {
    TPicture picture;
    GetNamedPicture(component.Name(), picture);
    const auto group = std::ranges::find_if(
        groups, [&](const Group& g) { return picture.Width() <= g.Room.cx && picture.Height() <= g.Room.cy; });
    // A picture larger than 178 by 96 fits no group and ends the scene here.
    REQUIRE(group != std::end(groups));
    group->Pictures.push_back(component.Name());
  });
  for (const Group& group : groups) Save(Sheet(group.Pictures, group.Room, group.Columns), group.Name);
}

}  // namespace
}  // namespace bv::gallery
