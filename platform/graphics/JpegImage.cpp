/*
 * Decodes JPEG files into a bitmap and encodes that bitmap again, both through libjpeg. Loading
 * parses the header, makes a bitmap of the checked size and has the rows written straight into it.
 * Saving hands over rows of the same four-byte layout and collects the output through a small
 * buffer. libjpeg's callbacks find their C++ object through the struct and report failures to the
 * guard.
 */
#include "platform/graphics/JpegImage.h"

#include <cstdio>

#include <jpeglib.h>

// After jpeglib.h, on which it depends.
#include <jerror.h>

#include "platform/graphics/Decoding.h"

namespace bv {
namespace {

// libjpeg's state for one direction. Calls that can fail go through Run.
template <class State>
class JpegCodec : public CodecGuard {
 public:
  JpegCodec() {
    // jpeg_std_error fills in the whole table of handlers, so the own ones are set after it.
    Jpeg.err = jpeg_std_error(&errors_);
    Jpeg.client_data = this;
    errors_.error_exit = OnError;
    errors_.emit_message = OnMessage;
  }
  // Works even before creation: State starts zeroed, and jpeg_destroy frees nothing while the
  // memory manager is null.
  ~JpegCodec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&Jpeg)); }

  State Jpeg{};

 private:
  static void OnError(j_common_ptr jpeg) {
    char message[JMSG_LENGTH_MAX];
    jpeg->err->format_message(jpeg, message);
    static_cast<JpegCodec*>(jpeg->client_data)->Fail(message);
  }

  // After most warnings libjpeg goes on by making up pixels. The oddities of some programs' files lose nothing.
  static void OnMessage(j_common_ptr jpeg, int level) {
    const int code = jpeg->err->msg_code;
    const bool harmless = code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM ||
                          code == JWRN_NOT_SEQUENTIAL;
    // Warnings have the level -1, trace messages 0 and up. A file cut short fails here, as libjpeg
    // only warns when its data runs out.
    if (level < 0 && !harmless) OnError(jpeg);
  }

  jpeg_error_mgr errors_{};
};

// Hands libjpeg's output to a stream.
class StreamDestination : public jpeg_destination_mgr, NonCopyable {
 public:
  StreamDestination(TStream& stream, CodecGuard& guard) : jpeg_destination_mgr{}, stream_(stream), guard_(guard) {
    init_destination = [](j_compress_ptr jpeg) { Of(jpeg).Flush(0); };
    empty_output_buffer = [](j_compress_ptr jpeg) -> boolean {
      // libjpeg wants the whole buffer written here, whatever free_in_buffer says at that moment.
      Of(jpeg).Flush(kCapacity);
      return TRUE;
    };
    // Only the used part is left to write: with 1000 bytes free, 4096 - 1000 = 3096.
    term_destination = [](j_compress_ptr jpeg) { Of(jpeg).Flush(kCapacity - jpeg->dest->free_in_buffer); };
  }

 private:
  static constexpr std::size_t kCapacity = 4096;

  static StreamDestination& Of(j_compress_ptr jpeg) { return static_cast<StreamDestination&>(*jpeg->dest); }

  void Flush(std::size_t count) {
    // An exception must not pass through libjpeg's C code, so it becomes a failure of the codec.
    if (!IgnoreErrors([&] { stream_.Write({buffer_, count}); })) guard_.Fail("out of memory");
    next_output_byte = reinterpret_cast<JOCTET*>(buffer_);
    free_in_buffer = kCapacity;
  }

  TStream& stream_;
  CodecGuard& guard_;
  char buffer_[kCapacity];
};

JSAMPROW RowOf(const TBitmap& bitmap, JDIMENSION row) {
  return reinterpret_cast<JSAMPROW>(const_cast<RGBQUAD*>(&bitmap.Pixels()[row * bitmap.Width()]));
}

// The pixels hold the amounts of cyan, magenta, yellow and black, or with `inverted` what the inks leave of the light.
void InksToColors(std::span<RGBQUAD> pixels, bool inverted) {
  const auto light = [inverted](BYTE ink) { return inverted ? ink : MAXJSAMPLE - ink; };
  for (RGBQUAD& pixel : pixels) {
    const auto [cyan, magenta, yellow, black] = pixel;
    // The shares of light that the coloured and the black ink leave are multiplied. With inverted
    // values, cyan 200 and black 128 give red 200 * 128 / 255 = 100.
    const auto channel = [&, key = light(black)](BYTE ink) { return static_cast<BYTE>(light(ink) * key / MAXJSAMPLE); };
    pixel = {channel(yellow), channel(magenta), channel(cyan), 0};
  }
}

}  // namespace

TJpegImage::TJpegImage(const TBitmap& bitmap) : bitmap_(bitmap.Size()) {
  BitmapCanvas canvas(bitmap_);
  canvas.Fill(RectAt({}, bitmap.Size()), clWhite);
  bitmap.Draw(canvas, {});
}

std::unique_ptr<TGraphic> TJpegImage::Clone() const { return std::make_unique<TJpegImage>(*this); }

void TJpegImage::LoadFromStream(TStream& stream) {
  const std::string file = stream.ReadToEnd();
  JpegCodec<jpeg_decompress_struct> codec;
  jpeg_decompress_struct& jpeg = codec.Jpeg;
  codec.Run([&] {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&jpeg, TRUE);
  });

  TBitmap loaded(CheckPictureSize(jpeg.image_width, jpeg.image_height));
  const bool has_inks = jpeg.out_color_space == JCS_CMYK;
  // libjpeg does not convert inks to RGB. They arrive as four bytes a pixel, which fit an RGBQUAD
  // too, and are converted in place below.
  if (!has_inks) jpeg.out_color_space = JCS_EXT_BGRX;
  codec.Run([&] {
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
      JSAMPROW row = RowOf(loaded, jpeg.output_scanline);
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
  });
  if (has_inks) InksToColors(loaded.Pixels(), jpeg.saw_Adobe_marker);
  // Comes last, so that a failure on the way leaves the old picture.
  bitmap_ = std::move(loaded);
}

void TJpegImage::SaveToStream(TStream& stream) const {
  if (Empty()) RaiseInvalidGraphic("no pixels");
  // In memory first, so that an error of `stream` reaches the caller as it is.
  TMemoryStream file;
  JpegCodec<jpeg_compress_struct> codec;
  StreamDestination destination(file, codec);
  jpeg_compress_struct& jpeg = codec.Jpeg;
  codec.Run([&] {
    jpeg_create_compress(&jpeg);
    // Set only now because jpeg_create_compress clears the struct, apart from err and client_data.
    jpeg.dest = &destination;
    jpeg.image_width = Width();
    jpeg.image_height = Height();
    jpeg.input_components = sizeof(RGBQUAD);
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Depends on in_color_space, and would overwrite a quality set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, CompressionQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
      JSAMPROW row = RowOf(bitmap_, jpeg.next_scanline);
      jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
  });
  stream.Write(file.Bytes());
}

}  // namespace bv
