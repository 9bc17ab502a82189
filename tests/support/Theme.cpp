/*
 * Deletes the theme files, and makes a copy of the system's style file with some bitmaps
 * recoloured in place, so that no size or offset in it changes.
 */
#include "tests/support/Theme.h"

#include "platform/core/ResourceFile.h"
#include "platform/graphics/Dib.h"

namespace bv::test {

void ThemeFiles::Remove() const {
  DeleteFileW(MapFile.c_str());
  DeleteFileW(StyleFile.c_str());
}

std::string RecoloredStyle(std::span<const std::wstring_view> bitmaps) {
  std::string file = ReadBytes(SystemStyleFile());
  const ResourceFile resources(SystemStyleFile());
  for (const std::wstring_view bitmap : bitmaps) {
    const std::string_view dib = resources.Read(ResourceFile::kBitmap, bitmap);
    const DibHeader header(dib);
    const auto [width, height] = header.Size();
    // The bitmap is found in the file by its bytes, and its pixels follow the header.
    char* row = &file[file.find(dib) + header.Length()];
    for (int y = 0; y < height; ++y, row += DibRowLength(width, header.BitsPerPixel())) {
      // Blue is the first byte of a pixel; at 24 bits the offsets are 0, 3, 6.
      for (int x = 0; x < width; ++x) row[x * header.BitsPerPixel() / 8] ^= '\xFF';
    }
  }
  return file;
}

}  // namespace bv::test
