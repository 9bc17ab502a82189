/*
 * Reads and writes PNG pictures through libpng and keeps their samples in editable form: palette
 * indexes, or else one colour per pixel, with opacity in a separate array. Two caches hang on
 * these samples, the bytes of the loaded file and the premultiplied bitmap used for drawing.
 * Loading fills the first, and the first use of the bitmap fills the second. Every change drops
 * both, after which saving encodes anew and drawing builds a new bitmap.
 */
#include "platform/graphics/PngImage.h"

#include <png.h>

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/graphics/Decoding.h"
#include "platform/graphics/Pixel.h"

namespace bv {
namespace {

constexpr int kSampleBits = 8;

// libpng's state for reading from or writing to memory. Calls that can fail go through Run.
class PngCodec : public CodecGuard {
 public:
  enum class Direction { Read, Write };

  explicit PngCodec(Direction direction) : direction_(direction) {
    const auto create = direction == Direction::Read ? png_create_read_struct : png_create_write_struct;
    // The object is passed as the error pointer, from which Of gets it back in each callback.
    // Warnings are ignored.
    Run([&] { Png = create(PNG_LIBPNG_VER_STRING, this, OnError, [](png_structp, png_const_charp) {}); });
    Info = png_create_info_struct(Png);
    // Covers a failed `create` too, since a null Png gives a null Info. The destructor does not
    // run when a constructor throws, hence the explicit Destroy.
    if (!Info) {
      Destroy();
      throw std::bad_alloc();
    }
    if (direction == Direction::Read) {
      png_set_read_fn(Png, this, OnRead);
    } else {
      // The empty flush function is needed: for a null one libpng would use its default, which
      // takes the pointer for a FILE.
      png_set_write_fn(Png, this, OnWrite, [](png_structp) {});
    }
  }
  ~PngCodec() { Destroy(); }

  png_structp Png = nullptr;
  png_infop Info = nullptr;
  std::string_view Input;
  std::string Output;

 private:
  static PngCodec& Of(png_structp png) { return *static_cast<PngCodec*>(png_get_error_ptr(png)); }

  static void OnError(png_structp png, png_const_charp message) { Of(png).Fail(message); }

  static void OnRead(png_structp png, png_bytep buffer, std::size_t count) {
    std::string_view& input = Of(png).Input;
    // libpng has no notion of a short read: the callback must deliver exactly `count` bytes or
    // fail.
    if (input.size() < count) Of(png).Fail("cut short");
    input.remove_prefix(input.copy(reinterpret_cast<char*>(buffer), count));
  }

  static void OnWrite(png_structp png, png_bytep bytes, std::size_t count) {
    if (!IgnoreErrors([&] { Of(png).Output.append(reinterpret_cast<char*>(bytes), count); })) {
      Of(png).Fail("out of memory");
    }
  }

  void Destroy() {
    if (direction_ == Direction::Read) {
      png_destroy_read_struct(&Png, &Info, nullptr);
    } else {
      png_destroy_write_struct(&Png, &Info);
    }
  }

  Direction direction_;
};

// The type's number is a sum of flags: RgbAlpha, 6, is colour 2 plus alpha 4.
constexpr bool HasFlag(PngColorType type, int flag) { return (static_cast<int>(type) & flag) != 0; }

constexpr RGBQUAD WithOpacity(RGBTRIPLE color, BYTE opacity) {
  return {color.rgbtBlue, color.rgbtGreen, color.rgbtRed, opacity};
}

// Asks for one byte for each palette index, or else for blue, green, red and, if there is any, opacity. Returns the
// type that the picture then has.
PngColorType SetUpTransformations(png_structp png, png_infop info) {
  int type = png_get_color_type(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);
  } else {
    // png_set_expand turns a transparent colour into an alpha channel, so the type must follow:
    // Gray 0 becomes GrayAlpha 4, Rgb 2 becomes RgbAlpha 6.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) type |= PNG_COLOR_MASK_ALPHA;
    png_set_expand(png);
    png_set_scale_16(png);
    // Grey pixels also arrive as three equal samples, so Decode needs one layout only. The
    // returned type still says grey, and Encode goes by it.
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
  }
  png_set_interlace_handling(png);
  // Must follow all the requests above; from here on libpng reports row length and channels as
  // they will be delivered.
  png_read_update_info(png, info);
  return static_cast<PngColorType>(type);
}

}  // namespace

TPngImage::TPngImage(const TBitmap& bitmap) : size_(bitmap.Size()) {
  const bool has_alpha = bitmap.HasAlpha || bitmap.Transparent;
  if (has_alpha) color_type_ = PngColorType::RgbAlpha;
  const std::vector<RGBQUAD> pixels = bitmap.StraightPixels();
  colors_.reserve(pixels.size());
  for (const RGBQUAD pixel : pixels) {
    colors_.push_back({pixel.rgbBlue, pixel.rgbGreen, pixel.rgbRed});
    if (has_alpha) opacity_.push_back(pixel.rgbReserved);
  }
}

void TPngImage::SetPalette(std::vector<RGBTRIPLE> palette) {
  // The indexes and the opacities refer to entries by position, so another size would break both.
  if (palette.size() != palette_.size()) throw EInvalidOperation(L"The palette must keep its size");
  palette_ = std::move(palette);
  Changed();
}

std::span<RGBTRIPLE> TPngImage::Scanline(int row) {
  if (color_type_ == PngColorType::Palette) throw EInvalidOperation(L"The picture has a palette");
  const std::size_t first = CheckIndex(row, size_.cy) * size_.cx;
  // The caches go before the caller writes. A call of Bitmap between this and the writing would
  // cache the old colours.
  Changed();
  return std::span(colors_).subspan(first, size_.cx);
}

void TPngImage::Changed() {
  file_.clear();
  // Copies of this picture may share the bitmap; they keep it, as only this reference is dropped.
  bitmap_.reset();
}

const TBitmap& TPngImage::Bitmap() const {
  if (bitmap_) return *bitmap_;
  auto bitmap = std::make_shared<TBitmap>(size_);
  bitmap->HasAlpha = !opacity_.empty();
  const bool indexed = color_type_ == PngColorType::Palette;
  const std::vector<RGBTRIPLE>& colors = indexed ? palette_ : colors_;
  const std::span<RGBQUAD> pixels = bitmap->Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::size_t entry = indexed ? indexes_[i] : i;
    // With a palette, the pixel's index selects colour and opacity alike; without one, its
    // position does. Colour 200 at opacity 128 is stored as (200 * 128 + 127) / 255 = 100.
    pixels[i] = Premultiplied(WithOpacity(colors[entry], opacity_.empty() ? kOpaque : opacity_[entry]));
  }
  bitmap_ = std::move(bitmap);
  return *bitmap_;
}

std::unique_ptr<TGraphic> TPngImage::Clone() const { return std::make_unique<TPngImage>(*this); }

void TPngImage::StretchDraw(TCanvas& canvas, const RECT& rect) const { Bitmap().StretchDraw(canvas, rect); }

void TPngImage::LoadFromStream(TStream& stream) {
  // Decoded aside, so that a damaged file leaves this picture as it was.
  TPngImage loaded;
  loaded.file_ = stream.ReadToEnd();
  loaded.Decode();
  *this = std::move(loaded);
}

void TPngImage::SaveToStream(TStream& stream) const {
  if (Empty()) RaiseInvalidGraphic("no pixels");
  stream.Write(file_.empty() ? Encode() : file_);
}

void TPngImage::Decode() {
  PngCodec codec(PngCodec::Direction::Read);
  codec.Input = file_;
  png_structp png = codec.Png;
  png_infop info = codec.Info;
  codec.Run([&] {
    // Texts and colour profiles are of no use here, and may inflate to any size.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
  });
  // The size is checked before any memory is reserved for the pixels.
  size_ = CheckPictureSize(png_get_image_width(png, info), png_get_image_height(png, info));
  codec.Run([&] { color_type_ = SetUpTransformations(png, info); });

  const std::size_t row_length = png_get_rowbytes(png, info);
  std::vector<std::uint8_t> samples(row_length * size_.cy);
  std::vector<png_bytep> rows(size_.cy);
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &samples[y * row_length];
  codec.Run([&] { png_read_image(png, rows.data()); });

  if (color_type_ == PngColorType::Palette) {
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    // Bitmap looks up the palette without a check and relies on this one: with 16 entries, index
    // 15 is the last allowed.
    if (std::ranges::max(samples) >= count) RaiseInvalidGraphic("index outside the palette");
    for (const png_color& entry : std::span(entries, count)) palette_.push_back({entry.blue, entry.green, entry.red});
    if (png_bytep opacity = nullptr; png_get_tRNS(png, info, &opacity, &count, nullptr)) {
      opacity_.assign(opacity, opacity + count);
      // A file may list opacities for the first entries only; the others are opaque.
      opacity_.resize(palette_.size(), kOpaque);
    }
    // Packing has made each index a whole byte, so the samples are already one index per pixel.
    indexes_ = std::move(samples);
    return;
  }

  const std::size_t channels = png_get_channels(png, info);
  const bool has_alpha = channels > sizeof(RGBTRIPLE);
  // Rows have no padding, so pixel i begins at i * channels; with four channels, pixel 5 is at 20.
  colors_.resize(samples.size() / channels);
  if (has_alpha) opacity_.resize(colors_.size());
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    const std::uint8_t* pixel = &samples[i * channels];
    colors_[i] = {pixel[0], pixel[1], pixel[2]};
    if (has_alpha) opacity_[i] = pixel[3];
  }
}

std::string TPngImage::Encode() const {
  std::vector<png_color> palette;
  palette.reserve(palette_.size());
  for (const RGBTRIPLE entry : palette_) palette.push_back({entry.rgbtRed, entry.rgbtGreen, entry.rgbtBlue});

  // Either the indexes or the colours are empty. With a palette the samples are complete here and
  // the loop does nothing.
  std::vector<std::uint8_t> samples = indexes_;
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    const RGBTRIPLE color = colors_[i];
    if (HasFlag(color_type_, PNG_COLOR_MASK_COLOR)) {
      samples.insert(samples.end(), {color.rgbtRed, color.rgbtGreen, color.rgbtBlue});
    } else {
      // An unchanged grey comes back exactly, 77 as (100 * 77 + 50) / 100 = 77. A colour written
      // through Scanline is reduced to its brightness.
      samples.push_back(Luminance(WithOpacity(color, kOpaque)));
    }
    if (HasFlag(color_type_, PNG_COLOR_MASK_ALPHA)) samples.push_back(opacity_[i]);
  }

  PngCodec codec(PngCodec::Direction::Write);
  png_structp png = codec.Png;
  png_infop info = codec.Info;
  codec.Run([&] {
    png_set_IHDR(png, info, size_.cx, size_.cy, kSampleBits, static_cast<int>(color_type_), PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
      png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
      if (!opacity_.empty()) png_set_tRNS(png, info, opacity_.data(), static_cast<int>(opacity_.size()), nullptr);
    }
    png_write_info(png, info);
    // Neither divisor nor result is zero, because SaveToStream refuses an empty picture. A row of
    // 10 RgbAlpha pixels takes 40 bytes.
    const std::size_t row_length = samples.size() / size_.cy;
    for (std::size_t at = 0; at < samples.size(); at += row_length) png_write_row(png, &samples[at]);
    png_write_end(png, nullptr);
  });
  // A member is not moved implicitly on return; without std::move the whole file would be copied.
  return std::move(codec.Output);
}

}  // namespace bv
