#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/Decoding.h"
#include "platform/graphics/Dib.h"
#include "platform/graphics/Pixel.h"

namespace bv {
namespace {

TBitmap DrawnOver(TColor background, SIZE size, const std::function<void(TCanvas&)>& draw) {
  TBitmap bitmap(size);
  {
    BitmapCanvas canvas(bitmap);
    canvas.Fill(RectAt({}, size), background);
    draw(canvas);
  }
  return bitmap;
}

TBitmap FromDib(const DibHeader& header, std::string_view rows) {
  // A copy, because Windows wants the rows aligned.
  const std::string aligned(rows);
  TBitmap bitmap(header.Size());
  if (rows.empty() || !SetDIBits(WindowDC().Get(), bitmap.Handle(), 0, bitmap.Height(), aligned.data(), header.Info(),
                                 DIB_RGB_COLORS)) {
    RaiseInvalidGraphic("unreadable pixels");
  }
  return bitmap;
}

// Takes the fourth bytes of rows of 32-bit pixels as the bitmap's opacity, unless they are all 0.
void ApplyOpacity(TBitmap& bitmap, const DibHeader& header, std::string_view rows) {
  const auto [width, height] = bitmap.Size();
  const bool bottom_up = header.Info()->bmiHeader.biHeight > 0;
  const std::span<RGBQUAD> pixels = bitmap.Pixels();
  for (int y = 0; y < height; ++y) {
    const std::uint64_t row = bottom_up ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      pixels[y * width + x].rgbReserved = RecordAt<RGBQUAD>(rows, (row * width + x) * sizeof(RGBQUAD)).rgbReserved;
    }
  }
  bitmap.HasAlpha = std::ranges::any_of(pixels, &RGBQUAD::rgbReserved);
  if (bitmap.HasAlpha) std::ranges::transform(pixels, pixels.begin(), Premultiplied);
}

}  // namespace

TBitmap::TBitmap(SIZE size) {
  if (size.cx == 0 || size.cy == 0) return;
  const BITMAPINFO info = TopDownDibInfo(CheckPictureSize(size.cx, size.cy));
  void* pixels = nullptr;
  bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!bitmap_) RaiseInvalidGraphic("out of memory");
  pixels_ = static_cast<RGBQUAD*>(pixels);
  size_ = size;
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap(other.size_) {
  std::ranges::copy(other.Pixels(), pixels_);
  HasAlpha = other.HasAlpha;
  Transparent = other.Transparent;
  TransparentColor = other.TransparentColor;
}

TBitmap::TBitmap(TBitmap&& other) noexcept { Swap(other); }

TBitmap& TBitmap::operator=(TBitmap other) noexcept {
  Swap(other);
  return *this;
}

void TBitmap::Swap(TBitmap& other) noexcept {
  std::swap(HasAlpha, other.HasAlpha);
  std::swap(Transparent, other.Transparent);
  std::swap(TransparentColor, other.TransparentColor);
  std::swap(bitmap_, other.bitmap_);
  std::swap(pixels_, other.pixels_);
  std::swap(size_, other.size_);
}

TBitmap TBitmap::FromResource(HMODULE module, const wchar_t* name) {
  const std::string_view resource = ResourceBytes(module, RT_BITMAP, name);
  return resource.empty() ? TBitmap() : FromResourceBytes(resource);
}

TBitmap TBitmap::FromResourceBytes(std::string_view resource) {
  const DibHeader header(resource);
  const std::string_view rows = BytesAt(resource, header.Length(), header.PixelLength());
  TBitmap bitmap = FromDib(header, rows);
  if (header.BitsPerPixel() == 32) ApplyOpacity(bitmap, header, rows);
  return bitmap;
}

TBitmap TBitmap::FromDrawing(SIZE size, const std::function<void(TCanvas&)>& draw) {
  // Over black a pixel shows its colour times its opacity; over white the rest of the white is added to that.
  TBitmap result = DrawnOver(clBlack, size, draw);
  const TBitmap over_white = DrawnOver(clWhite, size, draw);
  std::ranges::transform(result.Pixels(), over_white.Pixels(), result.pixels_, [](RGBQUAD dark, RGBQUAD light) {
    const int opacity = kOpaque - (light.rgbGreen - dark.rgbGreen);
    const int brightest = std::max({dark.rgbRed, dark.rgbGreen, dark.rgbBlue});
    dark.rgbReserved = static_cast<BYTE>(std::clamp<int>(opacity, brightest, kOpaque));
    return dark;
  });
  result.HasAlpha = true;
  return result;
}

std::span<RGBQUAD> TBitmap::Pixels() {
  GdiFlush();
  return {pixels_, static_cast<std::size_t>(size_.cx * size_.cy)};
}

std::span<const RGBQUAD> TBitmap::Pixels() const { return const_cast<TBitmap&>(*this).Pixels(); }

TColor TBitmap::Pixel(POINT at) const {
  if (!Contains(RectAt({}, size_), at)) return clNone;
  return RgbColor(ColorOf(Pixels()[at.y * size_.cx + at.x]));
}

std::optional<COLORREF> TBitmap::ColorKey() const {
  if (HasAlpha || !Transparent || Empty() || TransparentColor == clNone) return std::nullopt;
  return ColorToRGB(TransparentColor.value_or(Pixel({0, size_.cy - 1})));
}

std::vector<RGBQUAD> TBitmap::StraightPixels() const {
  const std::span<const RGBQUAD> pixels = Pixels();
  const std::optional<COLORREF> key = ColorKey();
  std::vector<RGBQUAD> result(pixels.size());
  std::ranges::transform(pixels, result.begin(), [&](RGBQUAD pixel) {
    if (HasAlpha) return Straightened(pixel);
    pixel.rgbReserved = kOpaque;
    return ColorOf(pixel) == key ? RGBQUAD{} : pixel;
  });
  return result;
}

TBitmap TBitmap::Part(const RECT& part) const {
  TBitmap result(RectSize(part));
  result.HasAlpha = HasAlpha;
  result.Transparent = Transparent;
  result.TransparentColor = TransparentColor;

  const RECT whole = RectAt({}, size_);
  RECT common{};
  IntersectRect(&common, &whole, &part);
  const std::span<const RGBQUAD> pixels = Pixels();
  for (int y = common.top; y < common.bottom; ++y) {
    std::ranges::copy(pixels.subspan(y * size_.cx + common.left, RectWidth(common)),
                      result.pixels_ + (y - part.top) * result.size_.cx + (common.left - part.left));
  }
  return result;
}

TBitmap TBitmap::Grayed() const {
  // As alpha, since a grey might equal the transparent colour.
  TBitmap result(size_);
  result.HasAlpha = HasAlpha || Transparent;
  std::ranges::transform(StraightPixels(), result.pixels_, [](RGBQUAD pixel) {
    const BYTE gray = Luminance(pixel);
    return Premultiplied({gray, gray, gray, pixel.rgbReserved});
  });
  return result;
}

std::unique_ptr<TGraphic> TBitmap::Clone() const { return std::make_unique<TBitmap>(*this); }

void TBitmap::StretchDraw(TCanvas& canvas, const RECT& rect) const {
  if (Empty() || IsRectEmpty(&rect)) return;
  const UniqueDC source(CreateCompatibleDC(nullptr));
  const Selection selection(source.Get(), Handle());
  const auto blit = [&](auto function, auto how) {
    function(canvas.Handle(), rect.left, rect.top, RectWidth(rect), RectHeight(rect), source.Get(), 0, 0, size_.cx,
             size_.cy, how);
  };
  if (HasAlpha) {
    blit(AlphaBlend, BLENDFUNCTION{AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA});
  } else if (const std::optional<COLORREF> key = ColorKey()) {
    blit(TransparentBlt, *key);
  } else {
    const SavedDC saved(canvas.Handle());
    if (RectSize(rect) != size_) SetStretchBltMode(canvas.Handle(), HALFTONE);
    blit(StretchBlt, SRCCOPY);
  }
}

void TBitmap::LoadFromStream(TStream& stream) {
  const std::string file = stream.ReadToEnd();
  const auto file_header = RecordAt<BITMAPFILEHEADER>(file, 0);
  if (!file.starts_with("BM")) RaiseInvalidGraphic("not a BMP file");
  const DibHeader header(std::string_view(file).substr(sizeof file_header));
  const std::size_t offset = file_header.bfOffBits ? file_header.bfOffBits : sizeof file_header + header.Length();
  TBitmap loaded = FromDib(header, BytesAt(file, offset, header.PixelLength()));
  loaded.Transparent = Transparent;
  loaded.TransparentColor = TransparentColor;
  Swap(loaded);
}

BitmapCanvas::BitmapCanvas(TBitmap& bitmap)
    : UniqueDC(CreateCompatibleDC(nullptr)), Selection(UniqueDC::Get(), bitmap.Handle()), TCanvas(UniqueDC::Get()) {}

}  // namespace bv
