#include "platform/graphics/GifFile.h"

#include <olectl.h>

#include "platform/core/Com.h"
#include "platform/graphics/Decoding.h"

namespace bv {
namespace {

#pragma pack(push, 1)
struct GifHeader {
  char Signature[6];
  WORD Width;
  WORD Height;
  BYTE Flags;
  BYTE Background;
  BYTE AspectRatio;
};

struct GifFrame {
  WORD Left;
  WORD Top;
  WORD Width;
  WORD Height;
  BYTE Flags;
};
#pragma pack(pop)

constexpr char kExtension = '!';
constexpr char kFrame = ',';
constexpr char kTrailer = ';';
constexpr BYTE kGraphicControl = 0xF9;
constexpr std::size_t kGraphicControlLength = 8;
constexpr BYTE kMinCodeSize = 2;
constexpr BYTE kMaxCodeSize = 8;

std::size_t ColorTableLength(BYTE flags) {
  constexpr BYTE kHasTable = 0x80;
  constexpr BYTE kSizeBits = 0x07;
  return flags & kHasTable ? sizeof(RGBTRIPLE) << ((flags & kSizeBits) + 1) : 0;
}

// The position behind a chain of blocks, each of which begins with its length.
std::size_t SkipBlocks(std::string_view file, std::size_t at) {
  while (const BYTE length = RecordAt<BYTE>(file, at++)) at += length;
  return at;
}

struct StillPicture {
  std::string File;
  SIZE Size;
};

// A file that holds nothing but the first frame and its transparent colour, so that all Windows sees has been checked.
StillPicture CutOutFirstFrame(std::string_view file) {
  const auto header = RecordAt<GifHeader>(file, 0);
  std::size_t at = sizeof header + ColorTableLength(header.Flags);
  const std::string_view start = BytesAt(file, 0, at);

  std::string_view control;
  while (RecordAt<char>(file, at) == kExtension) {
    const std::size_t end = SkipBlocks(file, at + 2);
    if (RecordAt<BYTE>(file, at + 1) == kGraphicControl && end - at == kGraphicControlLength) {
      control = file.substr(at, end - at);
    }
    at = end;
  }

  if (file[at] != kFrame) RaiseInvalidGraphic("no frame");
  const auto frame = RecordAt<GifFrame>(file, at + 1);
  const SIZE size = CheckPictureSize(frame.Width, frame.Height);
  const std::size_t codes = at + 1 + sizeof frame + ColorTableLength(frame.Flags);
  const BYTE code_size = RecordAt<BYTE>(file, codes);
  if (code_size < kMinCodeSize || code_size > kMaxCodeSize) RaiseInvalidGraphic("unknown code size");
  if (ColorTableLength(header.Flags) + ColorTableLength(frame.Flags) == 0) RaiseInvalidGraphic("no colours");
  const std::size_t end = SkipBlocks(file, codes + 1);

  std::string still = std::string(start).append(control).append(file.substr(at, end - at)) + kTrailer;
  // The frame becomes the whole picture.
  const WORD extent[] = {frame.Width, frame.Height};
  std::memcpy(&still[offsetof(GifHeader, Width)], extent, sizeof extent);
  std::memset(&still[start.size() + control.size() + 1], 0, offsetof(GifFrame, Width));
  return {std::move(still), size};
}

}  // namespace

bool IsGifFile(std::string_view bytes) { return bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"); }

TBitmap DecodeGifFile(std::string_view bytes) {
  const StillPicture still = CutOutFirstFrame(bytes);
  const auto length = static_cast<LONG>(still.File.size());
  UniqueCom<IStream> stream;
  UniqueCom<IPicture> picture;
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
      FAILED(stream.Get()->Write(still.File.data(), length, nullptr)) ||
      FAILED(stream.Get()->Seek({}, STREAM_SEEK_SET, nullptr)) ||
      FAILED(OleLoadPicture(stream.Get(), length, FALSE, IID_IPicture, reinterpret_cast<void**>(picture.Put())))) {
    RaiseInvalidGraphic("unreadable GIF");
  }

  // The source is given in hundredths of a millimetre, from the bottom up.
  SIZE source{};
  picture.Get()->get_Width(&source.cx);
  picture.Get()->get_Height(&source.cy);
  return TBitmap::FromDrawing(still.Size, [&](TCanvas& canvas) {
    if (FAILED(picture.Get()->Render(canvas.Handle(), 0, 0, still.Size.cx, still.Size.cy, 0, source.cy, source.cx,
                                     -source.cy, nullptr))) {
      RaiseInvalidGraphic("unreadable GIF");
    }
  });
}

}  // namespace bv
