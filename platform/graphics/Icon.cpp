#include "platform/graphics/Icon.h"

#include <algorithm>

#include "platform/graphics/IconFile.h"

namespace bv {
namespace {

SIZE SizeOfIcon(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {};
  const UniqueGdi<HBITMAP> mask(info.hbmMask);
  const UniqueGdi<HBITMAP> colors(info.hbmColor);
  BITMAP description{};
  GetObjectW(mask.Get(), sizeof description, &description);
  // A black-and-white icon keeps its picture below its mask.
  return {description.bmWidth, colors ? description.bmHeight : description.bmHeight / 2};
}

// Set where a pixel is wholly transparent. Windows falls back on it when all of them are.
UniqueGdi<HBITMAP> MakeMask(SIZE size, std::span<const RGBQUAD> pixels) {
  const int row_length = (size.cx + 15) / 16 * 2;
  std::vector<BYTE> bits(row_length * size.cy);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      if (pixels[y * size.cx + x].rgbReserved == 0) bits[y * row_length + x / 8] |= 0x80 >> x % 8;
    }
  }
  return UniqueGdi<HBITMAP>(CreateBitmap(size.cx, size.cy, 1, 1, bits.data()));
}

}  // namespace

TIcon::TIcon(UniqueIcon icon) {
  if (!icon) return;
  size_ = SizeOfIcon(icon.Get());
  icon_ = std::make_shared<UniqueIcon>(std::move(icon));
}

TIcon TIcon::CopyOf(HICON icon, int size) {
  if (!icon) return {};
  // An icon that came from a resource may have an image of just that size there.
  HANDLE copy = CopyImage(icon, IMAGE_ICON, size, size, LR_COPYFROMRESOURCE);
  if (!copy) copy = CopyImage(icon, IMAGE_ICON, size, size, 0);
  return TIcon(UniqueIcon(static_cast<HICON>(copy)));
}

TIcon TIcon::FromResource(HMODULE module, const wchar_t* name, int size) {
  if (size == 0) size = GetSystemMetrics(SM_CXICON);
  // Windows' own icons are to be had only as shared ones.
  if (!module) return CopyOf(LoadIconW(nullptr, name), size);
  return TIcon(UniqueIcon(static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size, size, 0))));
}

TIcon TIcon::FromBitmap(const TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  const std::vector<RGBQUAD> pixels = bitmap.StraightPixels();
  TBitmap colors(bitmap.Size());
  std::ranges::copy(pixels, colors.Pixels().begin());
  const UniqueGdi<HBITMAP> mask = MakeMask(bitmap.Size(), pixels);
  ICONINFO info{.fIcon = TRUE, .hbmMask = mask.Get(), .hbmColor = colors.Handle()};
  return TIcon(UniqueIcon(CreateIconIndirect(&info)));
}

std::unique_ptr<TGraphic> TIcon::Clone() const { return std::make_unique<TIcon>(*this); }

void TIcon::StretchDraw(TCanvas& canvas, const RECT& rect) const {
  if (Empty() || IsRectEmpty(&rect)) return;
  DrawIconEx(canvas.Handle(), rect.left, rect.top, Handle(), RectWidth(rect), RectHeight(rect), 0, nullptr, DI_NORMAL);
}

void TIcon::LoadFromStream(TStream& stream) { *this = DecodeIconFile(stream.ReadToEnd()); }

}  // namespace bv
